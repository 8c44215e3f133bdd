#pragma once

#include "api/bodies/homes.h"
#include "articles/activity/activity_view.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/latest.h"
#include "framework/shared/one_at_a_time.h"
#include "framework/shared/pager.h"

namespace korvel::articles {

struct UserCommentsAddendum : IAddendum {
  std::shared_ptr<UserModel> userInfo = std::make_shared<UserModel>();
  // The first page.
  CommentsListByUserResultData data;
  bool isOthers = false;
  // These three are for another user's page; `displayId` is empty on the own one.
  QString displayId;
  FriendInfo friendInfo;
  bool isOpenBySearchId = false;
  // Of the own page.
  Articles favoriteArticleList;
  // Back opens that article again.
  bool isFromWebDetails = false;
  int articleId = 0;
  // Awaited on the way back.
  AsyncAction onBackAction;
};

// The activity page: a user as the others see them, with their comments.
class UserCommentsPresenter : public DialogBasePresenter<UserCommentsView, UserCommentsAddendum> {
 public:
  // An empty id means the own page. Null when that account is withdrawn.
  static Task<std::shared_ptr<UserCommentsAddendum>> FetchUserCommentsData(QString displayId);
  // Opens the page with what that fetch gave, or else tells the user and gives false.
  static Task<bool> Open(std::shared_ptr<UserCommentsAddendum> fetched);

  Task<> Initialized() override;

 protected:
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }

 private:
  using Self = UserCommentsPresenter;

  void BindView();
  void InitView();
  // Gives the number of cards added.
  int AddScrollContent(const CommentsListByUserResultData& page);
  Task<> ScrollReachedTail();
  Task<> OnRefreshOperation();
  Action RefreshAction();

  HomesGetArticleDetailsFormData ArticleForm(int articleId) const;
  void OnOpenArticle(int articleId, bool isFavorite);
  Task<> OnOpenArticleComment(int articleId);
  Task<> OnClickComment(UserOwnComment comment);
  void OnClickDeleteComment(const UserOwnComment& comment);

  bool IsFollowed() const;
  Task<> OnClickFollowButton();
  Task<> Follow();
  Task<> CancelFollow();
  void SetRelation(FriendStatus status);
  void OnClickSwitchBlockButton();

  Task<> OnOpenAchievement();
  void UpdateMyBadge();
  Task<> OnClickOpenBookmarkArticlesButton();
  Task<> OnClosedFavoriteArticle();

  Task<> OnClickBackButton();
  Task<> OnClickCloseButton();

  std::shared_ptr<BookmarkMarks> marks_ = std::make_shared<BookmarkMarks>();
  Pager pager_;
  Latest refresh_;
  OneAtATime following_;
  OneAtATime leaving_;
};

}  // namespace korvel::articles
