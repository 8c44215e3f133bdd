/*
 * Fills the my-page screen from a user fetched beforehand and connects its buttons to dialogs, web
 * pages and other screens. `Initialized` stores the user in `model_`, shows it and then subscribes
 * the buttons. The mission and passbook handlers read that same model later and fetch the rest of
 * their data before they open anything.
 */
#include "mypage/my_page/my_page_screen.h"

#include "api/api_request_manager.h"
#include "api/bodies/users.h"
#include "app/main_scene_model.h"
#include "app/main_scene_presenter.h"
#include "contracts/media.h"
#include "contracts/mypage.h"
#include "contracts/notices.h"
#include "contracts/start.h"
#include "mypage/missions/game_point_presenter.h"
#include "mypage/missions/mission_list_screen.h"
#include "mypage/my_page/debug_name_edit_dialog.h"
#include "mypage/passbook/passbook_dialog.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::mypage {
namespace {

Task<> OnClickedEditNameAsync() {
  // The callback captures nothing, so it does not depend on this screen still being there when the
  // server answers. It renames the app-wide user.
  return DialogManager::ChangeScreen<DebugNameEditDialogPresenter>(
      {.sended = [](const QString& name) { AppModel().LoggedInUser().name = name; }});
}

}  // namespace

void MyPageView::Initialized() {
  helpButton->Initialized(HelpType::MyPage, HelpButton::Opens::Faq);
  quovView->SetLinkQuovView();
  noticeView->Initialized();
}

// Points are the free balance and coins the paid one. The date is that of the call, not one that
// came with the balances.
void MyPageView::SetData(const UserModel& user) {
  const DateTime today = WallClock::Today();
  userInfoView->SetData(user);
  versionView->SetVersionView(user.app_ver);
  nowPoint->SetText(GetText("MyPagePoint", user.free_coin));
  nowCoin->SetText(GetText("MyPageCoin", user.paid_coin));
  pointTimeStamp->SetText(GetText("NowPointTimeStamp", today.Year(), today.Month(), today.Day()));
}

Task<MyPageAddendum> MyPagePresenter::FetchMyPageData() {
  // The user is awaited before the addendum is built, so the screen does not start without that
  // answer.
  co_return MyPageAddendum{.resultData = co_await KnownUser()};
}

Task<> MyPagePresenter::Initialized() {
  // This has to come first: the next line dereferences `userInfo`, and the button handlers rely on
  // it afterwards.
  model_ = MyPageModel::From(*addendum);
  view->SetData(*model_.userInfo);
  LinkPages();
  view->missionButton->OnClickButton.Subscribe(this, &MyPagePresenter::OpenMissionListAsync);
  view->passbookButton->OnClickButton.Subscribe(this, &MyPagePresenter::OpenPassbookAsync);
  view->requestButton->OnClickButton.Subscribe(this, OpenRequestDialog);
  view->noticeView->OnOpenButton.Subscribe(this, notices::OpenNoticeDialog);
  view->noticeView->OnChangeActive.Subscribe(this, SetPushActive);
  // The lambda supplies the offer argument, which the button's event does not carry.
  view->quovView->OnLinkButton.Subscribe(this, [] { start::LinkAccount(start::TakeOverOffer::Confirmation); });
  view->userInfoView->OnClickEdit.Subscribe(this, OnClickedEditNameAsync);
  co_return;
}

// Most of these buttons need just the text key of their address. The licence page also gets the
// API's domain, and the last two subscribe to events because they open something of their own.
void MyPagePresenter::LinkPages() {
  view->termsButton->LinkTo("TermsURL");
  view->privacyPolicyButton->LinkTo("PrivacyPolicyURL");
  view->faqButton->LinkTo("MyPageFAQURL");
  view->fondButton->LinkTo("FondURL");
  view->specifiedButton->LinkTo("SpecifiedURL");
  view->licenseButton->LinkTo("LicenseURL", Api().Domain());
  view->contactButton->LinkTo("MyPageContactURL");
  view->privacyOptionButton->OnClickButton.Subscribe(this, [] { OpenModuleAgreeMent(); });
  view->quovView->OnDescriptionButton.Subscribe(
      this, [] { media::OpenWebViewDialog({.url = GetText("MyPageQUOVDescriptionURL")}); });
}

Task<> MyPagePresenter::OpenMissionListAsync() {
  MyPageMissionListAddendum missions{.user = model_.userInfo};
  // The two requests run one after the other, and the screen changes only when both have returned.
  // Until then the user stays on this one.
  missions.dailyResultData = co_await FetchMissions(MissionCategories::Daily);
  missions.specialResultData = co_await FetchMissions(MissionCategories::Special);
  Main().ChangeScreen<MyPageMissionListPresenter>(std::move(missions));
}

Task<> MyPagePresenter::OpenPassbookAsync() {
  // Only the first page of the payment log is requested here.
  const auto payments = co_await Accepted(Api().Request<UsersGetPaymentLogsRequestData>(
      ApiPaths::UsersGetPaymentLogs, UserGetPaymentLogsFormData{.Page = 1}));
  auto passbook = co_await MyPagePassbookPresenter::FetchMyPagePassbookData();
  // These three fields are set after the fetch, so they replace whatever it put there. The
  // balances come from the user this screen was opened with: paid goes to `coin`, free to `point`.
  passbook.coin = model_.userInfo->paid_coin;
  passbook.point = model_.userInfo->free_coin;
  passbook.paymentLog = payments.result;
  co_await DialogManager::ChangeScreen<MyPagePassbookPresenter>(std::move(passbook));
}

}  // namespace korvel::mypage
