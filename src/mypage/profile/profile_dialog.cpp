/*
 * Runs the user's profile page: it fetches the profile, fills the view and opens the dialogs that
 * edit single parts of it. The presenter's model holds the same user object as the app-wide model,
 * so an edit made elsewhere is read back through it and only the part concerned is redrawn. The
 * switch for showing activity is changed at once and put back if its request does not go through.
 * Initialized must set the model before the handlers, which read it.
 */
#include "mypage/profile/profile_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "api/records/users.h"
#include "app/main_scene_model.h"
#include "contracts/media.h"
#include "contracts/mypage.h"
#include "contracts/start.h"
#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/refusal.h"
#include "mypage/badges/badge_list.h"
#include "mypage/profile/qr_popup.h"
#include "mypage/rank/rank_dialogs.h"
#include "mypage/rank/rank_up_dialog.h"
#include "mypage/titles/title_dialog.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

// Asks for page 1 alone. The history dialog makes no request of its own, so this answer is all it
// can show.
Task<> OpenRankHistory() {
  const auto answer = co_await Accepted(
      Api().Request<MyPageRankHistoryRequestData>(ApiPaths::UsersGetRankLogs, UserGetPaymentLogsFormData{.Page = 1}));
  co_await DialogManager::ChangeScreen<MyPageRankHistoryPresenter>({.rankLogs = answer.result.logs});
}

Task<> OnClickedOpenQUOVAccountPortal() {
  // Asked again at the click, and of LoggedInAccount, whereas the button was enabled from
  // ShownAccount when the view was last set up. The message covers the case where the two do not
  // agree.
  if (AppModel().LoggedInAccount().is_quov_linked) {
    return media::OpenWebViewDialog({.url = GetText("QUOVAccountPortalSiteURL")});
  }
  return OpenMessageDialog(
      {.title = GetText("QUOVLinkFailed-OpenPortal-Title"), .content = GetText("QUOVLinkFailed-OpenPortal-Message")});
}

}  // namespace

Task<> OpenMyPageProfile() {
  co_await DialogManager::ChangeScreen<MyPageProfilePresenter>(co_await MyPageProfilePresenter::FetchAddendumAsync());
}

// userInfo must not be null, as it is dereferenced right away.
void MyPageProfileView::SetData(const MyPageModel& model) {
  const UserModel& user = *model.userInfo;
  userId->SetText(user.pseudonym);
  SetName(user.name);
  UpdateBadgeView(user);
  UpdateAwardView(user);
  // Set without notifying, because a raised OnValueChanged is what sends the setting to the
  // server.
  toggleActivityButton->SetIsOnWithoutNotify(user.is_open_activity);
  userRank->SetText(user.rank_name);
  ShowServerPicture(userRankIcon, user.rank_url);
  userInfoView->SetData(user);
  qrButton->setVisible(!model.qr.isEmpty());
  userRankHistoryLinkButton->setVisible(model.alive_rank_history);
  setupQuovView();
}

// An empty name is replaced by a text here and not in the user, so the name editor still opens
// with the empty one.
void MyPageProfileView::SetName(const QString& name) {
  userName->SetText(name.isEmpty() ? GetText("UserNameIsNoName") : name);
}

void MyPageProfileView::UpdateAwardView(const UserModel& user) {
  hasAward = HasAwardTitle(user);
  awardLabel->SetText(AwardTitle(user));
}

// Runs again after an account has been linked, which is why it stands apart from SetData and reads
// the account afresh.
void MyPageProfileView::setupQuovView() {
  quovView->SetLinkQuovView();
  quovEditButton->interactable = AppModel().ShownAccount().is_quov_linked;
}

// Requests the profile even when a user is already known, unlike KnownUser, because the QR text
// and the two flags come only with the answer. The user in it is the very object that
// FetchUserInfo has made app-wide.
Task<MyPageAddendum> MyPageProfilePresenter::FetchAddendumAsync() {
  const auto info = co_await FetchUserInfo();
  co_return MyPageAddendum{.resultData = info.user,
                           .qr = info.qr,
                           .is_application = info.is_application,
                           .alive_rank_history = info.alive_rank_history};
}

Task<> MyPageProfilePresenter::Initialized() {
  using Self = MyPageProfilePresenter;
  model_ = MyPageModel::From(*addendum);
  view->SetData(model_);
  view->helpButton->Initialized(HelpType::MyPage);
  RegisterClickListener(view->copyUserIdButton, this, &Self::OnClickedCopyUserId);
  RegisterClickListener(view->qrButton, this, &Self::OnClickedQR);
  RegisterClickListener(view->editNameButton, this, &Self::OnClickedEditNameAsync);
  RegisterClickListener(view->userRankDescriptionLinkButton,
                        [] { HelpButton::OpenFaqWebviewDialog(HelpType::MyPageProfile); });
  RegisterClickListener(view->userRankHistoryLinkButton, OpenRankHistory);
  RegisterClickListener(view->editBadgeButton, this, &Self::OnClickedEditBadgeAsync);
  RegisterClickListener(view->editAwardButton, this, &Self::OnClickedEditAwardAsync);
  RegisterClickListener(view->quovEditButton, OnClickedOpenQUOVAccountPortal);
  view->toggleActivityButton->OnValueChanged.Subscribe(this, &Self::OnClickedSetActivityAsync);
  view->quovView->OnLinkButton.Subscribe(this, &Self::OpenLinkConfirmDialog);
  view->quovView->OnDescriptionButton.Subscribe(this, OpenQUOVDescriptionDialog);
  SetBackKeyNow();
  // Started without being awaited, so the page finishes its own setup while the effect loads and
  // plays.
  if (RankUpEffectDialogPresenter::IsReadyRankUp()) RankUpEffectDialogPresenter::StartRankUpEffect();
  co_return;
}

Task<> MyPageProfilePresenter::OnClickedQR() const {
  return DialogManager::ChangeScreen<QRPopupPresenter>({.qr = model_.qr,
                                                        .is_application = model_.is_application,
                                                        .pseudonym = model_.userInfo->pseudonym,
                                                        .display_id = model_.userInfo->display_id});
}

Task<> MyPageProfilePresenter::OnClickedEditNameAsync() {
  // Writes to the app-wide user, which model_.userInfo points to as well, so the next opening of
  // the editor starts from the new name.
  const auto rename = [dialog = view](const QString& name) {
    AppModel().LoggedInUser().name = name;
    dialog->SetName(name);
  };
  return start::OpenUserNameEditDialog({.userName = model_.userInfo->name, .successCallback = rename});
}

Task<> MyPageProfilePresenter::OnClickedEditBadgeAsync() {
  // The callback holds a shared pointer to this presenter, which keeps it alive for as long as the
  // badge dialog may still call back.
  return MyPageBadgeSelectDialogPresenter::FetchAndOpen([self = Shared(this)] { self->UpdateMyBadge(); });
}

Task<> MyPageProfilePresenter::OnClickedEditAwardAsync() {
  return MyPageAnotherNameDialogPresenter::FetchAndOpen([self = Shared(this)] { self->UpdateMyAward(); });
}

// The new value goes into the user before the request is sent, so other readers see it during the
// wait. If the wait ends in an exception, the guard restores both the user and the switch: turning
// it on and failing leaves false and off. The switch is restored without notifying, or the
// rollback would send a request of its own.
Task<> MyPageProfilePresenter::OnClickedSetActivityAsync(bool isOn) {
  // A pointer of its own, so the rollback reaches the same user that was changed.
  const auto user = model_.userInfo;
  user->is_open_activity = isOn;
  // Otherwise the activity could look private while it is still public.
  ScopeGuard undo([&] {
    user->is_open_activity = !isOn;
    view->toggleActivityButton->SetIsOnWithoutNotify(!isOn);
  });
  co_await Accepted(Api().Request<UsersGetRecommendTagsRequestData>(ApiPaths::UsersSetOpenActivity,
                                                                    UsersSetOpenActivityFormData{isOn}));
  // Reached only once the answer has been accepted; from here on the new value stays.
  undo.Dismiss();
}

Task<> MyPageProfilePresenter::OpenLinkConfirmDialog() {
  view->footer->OnceIgnoreActiveCloseButton();
  // Without a successful link the account is unchanged, and the view is left as it is.
  if (co_await start::LinkAccount()) view->setupQuovView();
}

}  // namespace korvel::mypage
