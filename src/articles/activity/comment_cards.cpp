/*
 * Groups a user's comments on one article into threads and draws them as a card.
 * GetCommentsFromArticle builds the threads; the card's SetUpView then cuts each one with
 * ShownOfThread and makes a row for every comment left. The comments are shared objects, and the
 * isParent mark set while threads are built later decides which rows are shown, so the threads
 * must be built before the card is set up.
 */
#include "articles/activity/comment_cards.h"

#include <set>

#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

constexpr int kCommentMaxCharacters = 50;

std::shared_ptr<UserOwnComment> Find(const OwnComments& comments, int id) {
  const auto found = std::ranges::find(comments, id, &UserOwnComment::id);
  return found == comments.end() ? nullptr : *found;
}

// The head is sought among the parents first, then among the user's own comments, as users can
// answer themselves. When neither holds it, the thread consists of replies alone.
OwnComments ThreadOf(const std::shared_ptr<UserOwnComment>& comment, const OwnComments& own,
                     const OwnComments& parents) {
  if (!comment->HasParentComment()) {
    comment->isParent = true;
    return {comment};
  }
  const int parentId = comment->parent_comment_id;
  OwnComments thread;
  auto head = Find(parents, parentId);
  if (!head) head = Find(own, parentId);
  if (head) thread.emplace_back(head)->isParent = true;
  std::ranges::copy_if(own, std::back_inserter(thread),
                       [=](const auto& reply) { return reply->parent_comment_id == parentId; });
  return thread;
}

}  // namespace

std::vector<OwnComments> GetCommentsFromArticle(int articleId, const OwnComments& comments,
                                                const OwnComments& parentComments) {
  OwnComments own = comments;
  std::erase_if(own, [=](const auto& comment) { return comment->article_id != articleId; });
  std::vector<OwnComments> threads;
  // Ids that already have a thread. If 5 and 9 both answer 2, comment 5 brings in 2, 5 and 9, and
  // 9 is then skipped instead of starting the same thread again.
  std::set<int> placed;
  for (const auto& comment : own) {
    if (placed.contains(comment->id)) continue;
    for (const auto& member : threads.emplace_back(ThreadOf(comment, own, parentComments))) placed.insert(member->id);
  }
  return threads;
}

OwnComments ShownOfThread(const OwnComments& thread) {
  OwnComments shown;
  bool hasReply = false;
  for (const auto& comment : thread) {
    // The exchange runs only for a comment that is not a head, so a head does not use up the place
    // of the one reply: head 2 with 5 and 9 gives 2 and 5.
    if (comment->isParent || !std::exchange(hasReply, true)) shown.push_back(comment);
  }
  return shown;
}

QString Excerpt(const QString& comment) {
  // A text of 50 stays whole and one of 51 is cut. QString counts UTF-16 units, so most emoji
  // count as two.
  return comment.size() <= kCommentMaxCharacters ? comment : Truncated(comment, kCommentMaxCharacters) + "…";
}

void UserOwnCommentView::SetUpView(const UserOwnComment& comment, const CommentCardHandlers& handlers) {
  showsRank = comment.badge_id < 1;
  ShowServerPicture(badgeImage, showsRank ? comment.rank_url : comment.badge_url);
  const QString title = comment.award_name1 + comment.conjunction_text + comment.award_name2;
  award = title.isEmpty() ? GetText("AwardNameIsNoName") : title;
  userName = comment.name;
  date = comment.created;
  content = comment.comment.isEmpty() ? GetText("CommnetDeleteLabel") : Excerpt(comment.comment);
  likeCount = comment.like;
  replyCount = comment.res_count;
  isParent = comment.isParent;
  RegisterClickListener(menuButton, handlers.onDelete, comment);
  RegisterClickListener(commentTextButton, handlers.onClick, comment);
}

void UserOwnCommentsInArticleView::SetUpView(const CommentedArticle& article, const std::vector<OwnComments>& threads,
                                             const CommentCardHandlers& handlers) {
  RegisterClickListener(openArticleButton, handlers.onOpenArticle, article.id);
  RegisterClickListener(moreCommentsButton, handlers.onOpenArticleComment, article.id);
  RegisterClickListener(foldButton, this, &UserOwnCommentsInArticleView::ShowHideComments);
  ShowPicture(thumbnail, article.thumbnail_url);
  title = article.title;
  date = article.published_date;
  commentCount = article.comment_count;
  moreCommentsButton->setVisible(article.max > 1);
  // Rows are only added here, so a second call on the same card would repeat the threads below the
  // first ones.
  for (const OwnComments& thread : threads) {
    const Ref<Item> holder = threadTemplate.Instantiate(commentList);
    for (const auto& comment : ShownOfThread(thread)) rowTemplate.Instantiate(holder)->SetUpView(*comment, handlers);
  }
}

void UserOwnCommentsInArticleView::ShowHideComments() {
  showComments = !showComments;
  // Starts at the parent, so that what surrounds the card is placed anew as well.
  LayoutNow(parentItem());
}

}  // namespace korvel::articles
