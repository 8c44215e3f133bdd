/*
 * Draws the activity page: the header with its badges, the cards of comments and the own page's
 * bookmarks. The presenter pushes the data in, and the view answers with events when the tail of
 * the comments comes near or a bookmark is opened. The badge row depends on the width as well as
 * the data, so `achievements_` is kept to build it again when the width changes.
 */
#include "articles/activity/activity_view.h"

#include "framework/scroll/scroll_view_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/rows.h"
#include "framework/shared/tabs.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

constexpr qreal kAddArticleThresholdScrollValue = 0.5;
constexpr int kNoBadge = -1;

QString AwardOf(const UserModel& user) {
  // One positive id is enough for the joined name; the fixed text is for a user with neither.
  if (user.master_award_id1 <= 0 && user.master_award_id2 <= 0) return GetText("AwardNameIsNoName");
  return user.master_award_name1 + user.master_conjunction_text + user.master_award_name2;
}

}  // namespace

void UserCommentsView::Initialized() {
  snapScrollView->SetParentScrollRect(commentList);
  snapScrollView->SetScrollAccFactor(kScrollAccFactor);
  BindTabs(snapScrollView, {articlesTabButton, bookmarksTabButton}, [this](int page) { OnChangedTab(page); });
  connect(badgeGrid.Get(), &Item::widthChanged, this, [this] { Guarded([this] { SetupBadgeIconScroll(); }); });
  EachFrame([this] {
    // Raised on each frame spent there, not once on arrival.
    if (IsPastThreshold()) OnScrollReachedTailEvent.Raise();
  });
}

void UserCommentsView::OnChangedTab(int page) {
  isShowArticles = page == 0;
  ScrollViewUtility::ScrollToTop(commentList);
}

bool UserCommentsView::IsPastThreshold() const {
  // A list that fits in its view has nothing to scroll and asks for no more: content of 600 in a
  // height of 800 gives false.
  return isShowArticles && commentList->height() < commentList->ContentSize().height() &&
         commentList->VerticalNormalizedPosition() <= kAddArticleThresholdScrollValue;
}

void UserCommentsView::SetUpHeader(const CommentsListByUserResultData& data, const UserModel& userInfo, bool isOthers) {
  isOthersUser = isOthers;
  snapScrollView->scrollEnabled = !isOthers;
  ShowServerPicture(rankImage, userInfo.rank_url);
  award = AwardOf(userInfo);
  userName = userInfo.name.isEmpty() ? userInfo.pseudonym : userInfo.name;
  // Needs `userName`, which is set just above.
  blockMessage = GetText("ArticleCommentUserBlockMessage", userName.Get());
  articleCommentAmount = data.comment_num;
  articleCommentLikeAmount = data.receive_like_count;
  UpdateBadgeView(userInfo);
  achievements_ = data.achievements;
  // Entries without a positive id would take cells from real badges, so they go before the row is
  // built.
  std::erase_if(achievements_, [](const CommentedBadge& badge) { return badge.master_badge_id <= 0; });
  SetupBadgeIconScroll();
}

void UserCommentsView::UpdateBadgeView(const UserModel& userInfo) {
  hasEquippedBadge = userInfo.master_badge_id != kNoBadge;
  if (hasEquippedBadge) ShowServerPicture(equippedBadgeImage, userInfo.master_badge_url);
}

// The newest badges as far as there is room, and one even without room; the cells after them are empty on purpose,
// and so have a look of their own rather than a badge's picture.
void UserCommentsView::SetupBadgeIconScroll() {
  ClearRows(badgeGrid);
  // Held at 0 or more before the cast, as a negative number would become a huge size_t.
  const auto room = static_cast<size_t>(std::max(qFloor(badgeGrid->width() / badgeCellPitch), 0));
  // With a width of 250 and a pitch of 60 there is room for 4: six badges show 4, and two badges
  // show 2 with 2 empty cells. A width of 0 still shows one.
  const size_t badges = std::min(achievements_.size(), std::max<size_t>(room, 1));
  for (size_t index = 0; index < badges; ++index) {
    ShowServerPicture(badgeCellTemplate.Instantiate(badgeGrid), achievements_[index].master_badge_url);
  }
  for (size_t cell = badges; cell < room; ++cell) emptyBadgeCellTemplate.Instantiate(badgeGrid);
}

void UserCommentsView::SetUpScrollContent(const CommentedArticle& article, const std::vector<OwnComments>& threads,
                                          const CommentCardHandlers& handlers) const {
  cardTemplate.Instantiate(cardRoot)->SetUpView(article, threads, handlers);
}

void UserCommentsView::SetContentEnabled(bool enabled) {
  hasNoComments = !enabled;
  commentList->movementType = enabled ? ScrollView::Elastic : ScrollView::Clamped;
}

void UserCommentsView::SetFavoriteArticles(const Articles& articles, const std::shared_ptr<BookmarkMarks>& marks) {
  const auto bind = [&](const auto& row, const auto& article) {
    row->Initialized();
    row->SetUpView(article, marks);
    row->OnClickedItemFunc = [this](int articleId) { OnOpenFavoriteArticleEvent.Raise(articleId); };
  };
  favoriteArticleList_ = FillRows(bookmarkRoot, bookmarkTemplate, articles, bind, noBookmarksLabel);
}

void UserCommentsView::RefreshFavoriteArticleScrollContent(const Articles& articles) {
  // Rows only go, and none are added: rows 4, 7 and 9 with articles 4, 9 and 12 leave 4 and 9.
  // std::erase_if asks once per row, so a row is not destroyed twice.
  std::erase_if(favoriteArticleList_, [&](const auto& row) {
    const bool isGone = std::ranges::count(articles, row->ArticleId(), &HomesArticle::article_id) == 0;
    if (isGone) Destroy(row);
    return isGone;
  });
  noBookmarksLabel->setVisible(favoriteArticleList_.empty());
}

void UserCommentsView::ClearScrollContent() {
  ClearRows(cardRoot);
  ClearRows(bookmarkRoot);
  // Otherwise RefreshFavoriteArticleScrollContent would ask destroyed rows for their ids.
  favoriteArticleList_.clear();
}

}  // namespace korvel::articles
