/*
 * Fills the rows of an article's comments: parents, replies, and the list of replies under a
 * parent. Parent rows build on ArticleCommentRowView::SetUpView, which stores the comment that the
 * like button and later listeners use. Likes are shown at once and taken back if the request
 * fails. The reply list either starts afresh or grows at its end, and remembers its rows to keep
 * the separators right.
 */
#include "articles/comments/comment_rows.h"

#include "app/main_scene_model.h"
#include "app/shell.h"
#include "framework/screens/button_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

QString TextOr(const QString& text, const char* fallbackKey) { return text.isEmpty() ? GetText(fallbackKey) : text; }

// Looks only through the replies it is given, so one by the user that has not been loaded does not
// count. Without a user the answer is false.
bool UserCommented(const Comments& replies) {
  const auto user = AppModel().User;
  return user && std::ranges::count(replies, user->display_id, &Comment::display_id) > 0;
}

}  // namespace

QString AuthorOf(const Comment& comment) { return comment.name.isEmpty() ? comment.display_id : comment.name; }

void ArticleCommentRowView::SetUpView(const std::shared_ptr<Comment>& comment, const CommentHandlers& handlers) {
  // Set first, because ShowLike reads the comment from here.
  cachedComment = comment;
  award = TextOr(comment->award_name1 + comment->conjunction_text + comment->award_name2, "AwardNameIsNoName");
  userName = comment->name;
  date = comment->created;
  content = TextOr(comment->comment, "CommnetDeleteLabel");
  // Judged by the status, whereas the replacement text above depends on the comment being empty.
  isDeleted = comment->delete_status != 0;
  showsRank = comment->badge_id < 1;
  SetBadgeImage(showsRank ? comment->rank_url : comment->badge_url);
  ShowLike();
  // Copies the handler into the listener, so `handlers` need not outlive this call.
  RegisterClickListener(likeButton, [this, send = handlers.onLike] { ToggleLike(this, send); });
  RegisterClickListener(reportButton, handlers.onReport, comment);
  RegisterClickListener(userNameButton, handlers.onOpenUserProfile, comment);
}

void ArticleCommentRowView::SetBadgeImage(const QString& path) const { ShowServerPicture(badgeImage, path); }

void ArticleCommentRowView::ShowLike() const {
  likeButton->label->SetText(ToText(cachedComment->like));
  likeButton->selected = cachedComment->is_like;
}

Task<> ArticleCommentRowView::ToggleLike(Ref<ArticleCommentRowView> row, std::function<Task<bool>(int)> send) {
  // Held apart from the row, which may be given another comment while the request runs; the undo
  // must change the one that was clicked.
  const std::shared_ptr<Comment> comment = row->cachedComment;
  if (comment->is_dislike) co_return;
  // Its own inverse: 4 and not liked becomes 5 and liked, and a second call restores 4 and not
  // liked.
  const auto flip = [row, comment] {
    comment->is_like = !comment->is_like;
    comment->like += comment->is_like ? 1 : -1;
    row->ShowLike();
  };
  flip();
  // Armed after the first flip, so that an exception from `send` reverts exactly that one. Success
  // dismisses it.
  ScopeGuard undo(flip);
  co_await send(comment->id);
  undo.Dismiss();
}

void ArticleCommentParentView::SetUpView(const std::shared_ptr<Comment>& comment, const CommentHandlers& handlers,
                                         const Comments& replies) {
  ArticleCommentRowView::SetUpView(comment, handlers);
  // Off until SetCommentTextButtonListener gives it a handler. That call has to follow this one,
  // which would otherwise switch the button off again, and it needs the cached comment.
  commentTextButton->interactable = false;
  replyCountButton->label->SetText(ToText(comment->res_count));
  replyCountButton->selected = UserCommented(replies);
  RegisterClickListener(replyCountButton, handlers.onReply, comment);
}

void ArticleCommentParentView::SetCommentTextButtonListener(const CommentHandlers::Handler& onClick) {
  // An empty handler leaves the button disabled.
  commentTextButton->interactable = static_cast<bool>(onClick);
  RegisterClickListener(commentTextButton, onClick, cachedComment);
}

void ArticleCommentReplyListView::SetUpCommentListShortView(const std::shared_ptr<Comment>& parent,
                                                            const Comments& replies, const CommentHandlers& handlers) {
  const auto shown = replies | std::views::take(DEFAULT_DISPLAY);
  SetUpView({shown.begin(), shown.end()}, handlers);
  if (std::ssize(shown) < DEFAULT_DISPLAY) return;
  // Has to follow SetUpView, which hides the button.
  seeMoreButton->setVisible(true);
  // Counts from the parent's res_count, since `replies` may hold only some of them: if 3 were
  // shown of 10, the text would get 7.
  seeMoreButton->label->SetText(GetText("RepliesSeeMoreButton", parent->res_count - DEFAULT_DISPLAY));
  RegisterClickListener(seeMoreButton, handlers.onReply, parent);
}

void ArticleCommentReplyListView::SetUpView(const Comments& replies, const CommentHandlers& handlers,
                                            bool showLastSeparator) {
  ClearRows(holder);
  // Forgotten together with the rows, so that SetUpNewReplies does not touch a removed one.
  cachedReplies_.clear();
  seeMoreButton->setVisible(false);
  SetUpNewReplies(replies, handlers, showLastSeparator);
}

void ArticleCommentReplyListView::SetUpNewReplies(const Comments& replies, const CommentHandlers& handlers,
                                                  bool showLastSeparator) {
  // The row that was last gets its separator back before others follow it. When B ends the list
  // and C is added, B gains a line and C takes showLastSeparator. With no new replies, B is simply
  // set again below.
  if (!cachedReplies_.empty()) cachedReplies_.back()->SetSeparatorEnabled(true);
  AddRows(holder, replyTemplate, replies, [&](const Ref<ArticleCommentReplyView>& row, const auto& reply) {
    row->SetUpView(reply, handlers);
    cachedReplies_.push_back(row);
  });
  if (!cachedReplies_.empty()) cachedReplies_.back()->SetSeparatorEnabled(showLastSeparator);
}

}  // namespace korvel::articles
