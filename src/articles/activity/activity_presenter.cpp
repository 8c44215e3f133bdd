/*
 * Runs a user's activity page: it loads the comments page by page and answers taps on articles,
 * comments, follow, block, badges and bookmarks. FetchUserCommentsData builds the addendum, Open
 * shows the screen with it, and Initialized fills the view from it; a refresh goes through the
 * same fetch and InitView. The addendum is the page's state from then on, so a change to it needs
 * a matching call to the view. Bookmark marks gather in `marks_` and are dealt with before the
 * page is left.
 */
#include "articles/activity/activity_presenter.h"

#include <set>

#include "api/api_request_manager.h"
#include "api/bodies/friends.h"
#include "app/main_scene_model.h"
#include "articles/article_navigation.h"
#include "articles/bookmarks/bookmark_list_dialog.h"
#include "articles/comments/comment_thread_dialog.h"
#include "articles/comments/comments_list_dialog.h"
#include "articles/friends/friend_list_dialog.h"
#include "articles/moderation/comment_menu_dialogs.h"
#include "contracts/mypage.h"
#include "framework/device/log_utility.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

constexpr int kWithdrawn = ApiResultStatus::WITHDRAWAL_OTHER_ACCOUNT;

Task<CommentsListByUserRequestData> RequestPage(QString displayId, int page) {
  return Api().Request<CommentsListByUserRequestData>(ApiPaths::CommentListByUser,
                                                      CommentListByUserFormData{.Page = page, .DisplayId = displayId});
}

void ShowWithdrawnMessage() { OpenMessageDialog({.content = GetText("CommonErrorMessage")}); }

}  // namespace

// With an article id, Back returns to that article: 42 sets `isFromWebDetails`, and `articleId` to
// 42. Without one the 0 is not used, as OnClickBackButton looks at the flag first.
Task<bool> OpenUserComments(QString displayId, AsyncAction onBackAction, std::optional<int> returnArticleId) {
  const auto fetched = co_await UserCommentsPresenter::FetchUserCommentsData(displayId);
  if (fetched) {
    fetched->onBackAction = onBackAction;
    fetched->isFromWebDetails = returnArticleId.has_value();
    fetched->articleId = returnArticleId.value_or(0);
  }
  co_return co_await UserCommentsPresenter::Open(fetched);
}

Task<std::shared_ptr<UserCommentsAddendum>> UserCommentsPresenter::FetchUserCommentsData(QString displayId) {
  const auto answer = co_await RequestPage(displayId, 1);
  // Checked before RequireAccepted, so that a withdrawn account gives null, which the callers turn
  // into a message.
  if (answer.result_status == kWithdrawn) co_return nullptr;
  RequireAccepted(answer.result_status);

  auto fetched = std::make_shared<UserCommentsAddendum>();
  fetched->data = answer.result;
  fetched->userInfo = answer.result.user;
  std::shared_ptr<UserModel>& me = AppModel().User;
  // With `A1` signed in, an empty id and `A1` both mean the own page, and `B2` means another's.
  // While no user is known, any id that is not empty counts as another's. `displayId` is stored
  // for others only, so later requests from the own page send an empty id.
  fetched->isOthers = !displayId.isEmpty() && !(me && me->display_id == displayId);
  if (fetched->isOthers) {
    fetched->displayId = displayId;
    fetched->friendInfo = answer.result.friend_info;
  } else {
    // `me` refers to the app model's own pointer, so this sets the user for the whole app.
    if (!me) me = answer.result.user;
    fetched->favoriteArticleList = co_await FetchBookmarks();
  }
  co_return fetched;
}

Task<bool> UserCommentsPresenter::Open(std::shared_ptr<UserCommentsAddendum> fetched) {
  if (fetched) {
    co_await DialogManager::ChangeScreen<Self>(fetched);
  } else {
    DialogManager::OpenCommonErrorDialog("", GetText("CommonErrorMessage"));
  }
  co_return fetched != nullptr;
}

Task<> UserCommentsPresenter::Initialized() {
  if (!HasAddendum()) {
    view->SetContentEnabled(false);
    LogUtility::PrintWarning(this, "InitAddendum()", "Missing UserCommentsAddendum!");
    co_return;
  }
  InitView();
  // Must follow InitView, which resets the pager.
  if (addendum->data.articles.empty()) pager_.Finish();
  BindView();
  marks_->SendWhenCleared(view);
  // The article closes beneath it, so fading in would show the screen behind.
  if (addendum->isFromWebDetails) view->WaitOpen(true);
}

void UserCommentsPresenter::BindView() {
  view->footer->OnClickBackButton(this, &Self::OnClickBackButton);
  view->footer->OnClickCloseButton(this, &Self::OnClickCloseButton);
  view->helpButton->Initialized(HelpType::MyPageActivity);
  view->OnOpenFavoriteArticleEvent.Subscribe(this, [this](int articleId) { OnOpenArticle(articleId, true); });
  view->OnScrollReachedTailEvent.Subscribe(this, &Self::ScrollReachedTail);
  RegisterClickListener(view->followButton, this, &Self::OnClickFollowButton);
  RegisterClickListener(view->blockButton, this, &Self::OnClickSwitchBlockButton);
  RegisterClickListener(view->bookmarksButton, this, &Self::OnClickOpenBookmarkArticlesButton);
  RegisterClickListener(view->achievementButton, this, &Self::OnOpenAchievement);
}

void UserCommentsPresenter::InitView() {
  view->SetUpHeader(addendum->data, *addendum->userInfo, addendum->isOthers);
  view->SetUpHeaderFollowButton(IsFollowed());
  view->SetUserBlock(addendum->data.is_block);
  if (!addendum->isOthers) view->SetFavoriteArticles(addendum->favoriteArticleList, marks_);
  view->SetContentEnabled(AddScrollContent(addendum->data) > 0);
  pager_.Reset(1);
}

int UserCommentsPresenter::AddScrollContent(const CommentsListByUserResultData& page) {
  const CommentCardHandlers handlers{
      .onOpenArticle = [this](int articleId) { OnOpenArticle(articleId, false); },
      .onOpenArticleComment = std::bind_front(&Self::OnOpenArticleComment, this),
      .onDelete = std::bind_front(&Self::OnClickDeleteComment, this),
      .onClick = std::bind_front(&Self::OnClickComment, this),
  };
  // An article gets one card at most, and none without threads. For articles 7, 7 and 9, with no
  // threads for 9, the result is 1.
  std::set<int> shown;
  for (const CommentedArticle& article : page.articles) {
    const auto threads = GetCommentsFromArticle(article.id, page.comments, page.parent_comments);
    if (!threads.empty() && shown.insert(article.id).second) view->SetUpScrollContent(article, threads, handlers);
  }
  LayoutNow(view);
  return static_cast<int>(shown.size());
}

// The list ends with the first page that has no articles.
Task<> UserCommentsPresenter::ScrollReachedTail() {
  // The view raises this event on each frame spent near the tail, and it is left to `pager_` to
  // deal with the repeats.
  try {
    const auto answer = co_await pager_.Next(view->commentList, std::bind_front(RequestPage, addendum->displayId));
    if (answer.result.articles.empty()) pager_.Finish();
    AddScrollContent(answer.result);
  } catch (const Refused& refusal) {
    // Other refusals leave the pager open, so that further scrolling may ask again.
    if (refusal.status == kWithdrawn) pager_.Finish();
  }
}

Task<> UserCommentsPresenter::OnRefreshOperation() {
  LogUtility::Print(this, "OnRefreshOperation()", "Refreshing content...");
  view->ClearScrollContent();
  pager_.Reset(0, 0);
  const auto fresh = co_await refresh_.Await(FetchUserCommentsData(addendum->displayId));
  if (!fresh) co_return ShowWithdrawnMessage();
  // InitView reads both of these, so they go in first. `userInfo` and `friendInfo` stay as the
  // page has them, including a follow made here.
  addendum->data = fresh->data;
  addendum->favoriteArticleList = fresh->favoriteArticleList;
  InitView();
  if (fresh->data.articles.empty() || fresh->data.max <= 1) pager_.Finish();
  LogUtility::Print(this, "Refresh()", "Finished.");
}

// Other dialogs keep this action and may run it late, so it holds the presenter by Shared(this)
// and not by a bare pointer.
Action UserCommentsPresenter::RefreshAction() { return std::bind_front(&Self::OnRefreshOperation, Shared(this)); }

HomesGetArticleDetailsFormData UserCommentsPresenter::ArticleForm(int articleId) const {
  return {.ArticleId = articleId, .ClickArea = ClickArea(), .IsForce = 1};
}

void UserCommentsPresenter::OnOpenArticle(int articleId, bool isFavorite) {
  HomeArticleWebDetailsAddendum article;
  // The bookmark may have been changed in the article, so the rows are checked again once it
  // closes.
  if (isFavorite) article.closeAction = std::bind_front(&Self::OnClosedFavoriteArticle, Shared(this));
  FetchAndOpenArticle(ArticleForm(articleId), article);
}

Task<> UserCommentsPresenter::OnOpenArticleComment(int articleId) {
  const auto article = co_await Within(view, FetchArticle(ArticleForm(articleId)));
  const auto comments = co_await Within(view, FetchCommentsList(articleId, article));
  co_await DialogManager::ChangeScreen<ArticleCommentsListDialogPresenter>(comments);
}

Task<> UserCommentsPresenter::OnClickComment(UserOwnComment comment) {
  const auto article = co_await Within(view, FetchArticle({.ArticleId = comment.article_id, .ClickArea = ClickArea()}));
  const auto thread = co_await Within(view, FetchCommentThread(comment.article_id, article, comment.id));
  // A reply opens the thread of its parent: comment 12 under comment 5 gives 5, and a comment
  // without a parent gives its own id.
  co_await DialogManager::ChangeScreen<CommentsWithChildDialogPresenter>(
      {.commentID = comment.HasParentComment() ? comment.parent_comment_id : comment.id,
       .commentData = thread,
       .isReturnToWebDetails = false});
}

void UserCommentsPresenter::OnClickDeleteComment(const UserOwnComment& comment) {
  if (comment.is_create) {
    LogUtility::Print(this, "OnClickDeleteComment()", "Loading confirmation view...");
    view->footer->OnceIgnoreActiveCloseButton();
  }
  // With `is_create` set, both actions refresh the page; otherwise the first one is empty.
  OpenCommentMenu(comment.article_id,
                  {.id = comment.id, .display_id = comment.display_id, .is_create = comment.is_create},
                  comment.is_create ? RefreshAction() : Action(), RefreshAction());
}

// Follower alone does not count, as there only the other side follows.
bool UserCommentsPresenter::IsFollowed() const {
  const FriendStatus status = addendum->friendInfo.status;
  return status == FriendStatus::Follow || status == FriendStatus::IsFriend;
}

Task<> UserCommentsPresenter::OnClickFollowButton() {
  // Held until the request is through, so that a second tap does not choose by a status that is
  // about to change.
  const auto turn = following_.Enter();
  co_await (IsFollowed() ? CancelFollow() : Follow());
}

Task<> UserCommentsPresenter::Follow() {
  using enum FriendsFollowFormData::ROUTE_TYPE;
  const FriendsFollowFormData form{.DisplayId = addendum->displayId,
                                   .Route = addendum->isOpenBySearchId ? FROM_ID_SEARCH : FROM_ACTIVITY};
  co_await Within(view, Accepted(Api().Request<FriendsFollowRequestData>(ApiPaths::FriendsFollow, form)));
  co_await ShowMessage("", GetText("Activity-FollowMessage-Success"));
  // Following a follower makes both sides friends; in the other cases it is a plain follow.
  SetRelation(addendum->friendInfo.status == FriendStatus::Follower ? FriendStatus::IsFriend : FriendStatus::Follow);
}

Task<> UserCommentsPresenter::CancelFollow() {
  const FriendsCancelFormData form{.DisplayIds = {addendum->displayId}};
  co_await Accepted(Api().Request<FriendsCancelRequestData>(ApiPaths::FriendsCancelFollow, form));
  SetRelation(FriendStatus::Canceled);
}

void UserCommentsPresenter::SetRelation(FriendStatus status) {
  // Set first, because IsFollowed reads it below. The count moves by one per call, so this may be
  // called only when the state really flips: 3 becomes 4 on a follow, and 3 again when that is
  // cancelled.
  addendum->friendInfo.status = status;
  addendum->friendInfo.my_follow_count += IsFollowed() ? 1 : -1;
  FriendListDialogPresenter::FollowUpdate(addendum->displayId, IsFollowed());
  view->SetUpHeaderFollowButton(IsFollowed());
}

void UserCommentsPresenter::OnClickSwitchBlockButton() {
  // Asks for the opposite of the present state. The page itself changes only with the refresh,
  // which reads `is_block` anew.
  DialogManager::ChangeScreen<UserBlockConfirmDialogPresenter>(
      {.DisplayId = addendum->displayId, .IsBlock = !addendum->data.is_block, .SwitchBlockEvent = RefreshAction()});
}

Task<> UserCommentsPresenter::OnOpenAchievement() {
  if (!addendum->isOthers) {
    co_await mypage::OpenAchievementListDialog(std::bind_front(&Self::UpdateMyBadge, Shared(this)));
  } else if (!co_await mypage::OpenAchievementOthersListDialog(addendum->displayId, view->userName,
                                                               addendum->userInfo->is_open_activity)) {
    ShowWithdrawnMessage();
  }
}

void UserCommentsPresenter::UpdateMyBadge() {
  const auto me = AppModel().User;
  if (!me) return;
  // The page draws its own `userInfo`, so the badge is copied over from the app's user. When the
  // fetch itself set that user, both are one object and the copy changes nothing.
  UserModel& shown = *addendum->userInfo;
  shown.master_badge_id = me->master_badge_id;
  shown.master_badge_name = me->master_badge_name;
  shown.master_badge_url = me->master_badge_url;
  view->UpdateBadgeView(shown);
}

Task<> UserCommentsPresenter::OnClickOpenBookmarkArticlesButton() {
  const Articles articles = co_await Within(view, FetchBookmarks());
  // The dialog hands back the articles that were kept, and the page drops the rows of the others
  // without a new fetch.
  DialogManager::ChangeScreen<UserFavoriteArticleListDialogPresenter>(
      {.articles = articles,
       .onBack = [page = view](const Articles& kept) { page->RefreshFavoriteArticleScrollContent(kept); }});
}

Task<> UserCommentsPresenter::OnClosedFavoriteArticle() {
  const Articles articles = co_await FetchBookmarks();
  view->RefreshFavoriteArticleScrollContent(articles);
}

// The marks go first: the page stays when they cannot be sent, and an article that follows shows them.
Task<> UserCommentsPresenter::OnClickBackButton() {
  // Back and Close share this turn, so that only one of them at a time is leaving the page.
  const auto turn = leaving_.Enter();
  co_await marks_->DeleteFavorites();
  // The answer of Succeeds is not used, so the page is left whichever way the action ends.
  co_await Succeeds(Invoke(addendum->onBackAction));
  if (addendum->isFromWebDetails) {
    co_await ReturnToArticleOrLeave(view, ArticleForm(addendum->articleId), false);
  } else {
    view->Close();
  }
}

// Unlike Back, this skips `onBackAction` and the return to the article.
Task<> UserCommentsPresenter::OnClickCloseButton() {
  const auto turn = leaving_.Enter();
  co_await marks_->DeleteFavorites();
  view->CloseAll();
}

}  // namespace korvel::articles
