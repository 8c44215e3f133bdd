/*
 * Opens the profile, badge, title, passbook and settings dialogs of the user's page. Most entries
 * call the same function or presenter the app offers for it. Two pieces that need a dialog around
 * them, the title headline and the coin log row, are added by hand: their samples open the dialog,
 * find its view with TopDialog and instantiate the piece inside it.
 */
#include "app/main_scene_presenter.h"
#include "contracts/mypage.h"
#include "drive/samples.h"
#include "mypage/activity/activity_dialogs.h"
#include "mypage/badges/badge_list.h"
#include "mypage/forms/contact_dialog.h"
#include "mypage/my_page/debug_name_edit_dialog.h"
#include "mypage/my_page/my_page_screen.h"
#include "mypage/passbook/passbook_dialog.h"
#include "mypage/profile/qr_popup.h"
#include "mypage/titles/title_dialog.h"

namespace korvel::drive {
namespace {

using namespace mypage;

// Returns the last view of the given type under the DialogManager. There must be one, so call this
// only after the opening of that dialog has been awaited.
template <class View>
Ref<View> TopDialog() {
  return Children<View>(&DialogManager::Instance()).back();
}

// The inner await comes first, so the page's data is complete before the screen changes.
Task<> OpenMyPage() { co_await Main().ChangeScreen<MyPagePresenter>(co_await MyPagePresenter::FetchMyPageData()); }

Task<> OpenQrCode() {
  return DialogManager::ChangeScreen<QRPopupPresenter>(
      {.qr = "korvel-member:KV50577629", .is_application = true, .display_id = "100799819"});
}

Task<> OpenTitleHeadline() {
  co_await MyPageAnotherNameDialogPresenter::FetchAndOpen({});
  const auto dialog = TopDialog<MyPageAnotherNameDialogView>();
  // The headline becomes a sibling of the list and not one of its rows; index 0 then puts it ahead
  // of the list.
  const auto headline = dialog->originHeadline.Instantiate(dialog->list->parentItem());
  headline->Initialized("獲得した称号");
  SetSiblingIndex(headline, 0);
}

Task<> OpenCoinLog() {
  co_await DialogManager::ChangeScreen<MyPagePassbookPresenter>();
  const auto dialog = TopDialog<MyPagePassbookView>();
  // The dialog was opened without any log data, so its note for an empty list is hidden before
  // rows are added.
  dialog->pointListEmpty->setVisible(false);
  // Captures by reference, which is fine as it is called only within this function, while the
  // dialog handle exists.
  const auto addRow = [&] { return GetTemplate<MyPagePassBookCoinLogView>().Instantiate(dialog->pointListParent); };
  addRow()->SetDataAsync({.paid_num = 1200, .free_num = 100, .title = "コインの購入", .created = "2025/05/20 18:04"});
  // Spending is a negative amount, here -60, where the purchase above has 1200 paid and 100 free
  // coins.
  addRow()->SetDataAsyncSplit({.paid_num = -60, .title = "第3話のレンタル", .created = "2025/05/21 08:15"}, true);
}

const Samples kSamples{
    {"MyPageProfileView", OpenMyPageProfile},
    {"QRPopupView", OpenQrCode},
    {"MyPageBadgeSelectDialogView", [] { return MyPageBadgeSelectDialogPresenter::FetchAndOpen({}); }},
    {"MyPageAnotherNameDialogView", [] { return MyPageAnotherNameDialogPresenter::FetchAndOpen({}); }},
    {"MyPageAnotherNameHeaderView", OpenTitleHeadline},
    {"MyPageSettingView", [] { return OpenMyPageSetting(); }},
    {"MyPageHelpView", OpenMyPageHelp},
    {"MyPagePassbookView", OpenMyPagePassbook},
    {"MyPagePassbookView/empty", [] { return DialogManager::ChangeScreen<MyPagePassbookPresenter>(); }},
    {"MyPagePassBookCoinLogView", OpenCoinLog},
    {"RequestDialogView", OpenRequestDialog},
    {"ContactDialogView", [] { return DialogManager::ChangeScreen<ContactDialogPresenter>(); }},
    {"MyPageView", OpenMyPage},
    {"DebugNameEditDialogView", [] { return DialogManager::ChangeScreen<DebugNameEditDialogPresenter>(); }},
    {"MyActivityView", [] { return DialogManager::ChangeScreen<MyActivityPresenter>(); }},
    {"LinkedServicesView", [] { return DialogManager::ChangeScreen<LinkedServicesPresenter>(); }}};

}  // namespace
}  // namespace korvel::drive
