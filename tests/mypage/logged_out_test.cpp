#include "app/main_scene_model.h"
#include "contracts/mypage.h"
#include "events/apply/events_select_sheets_dialog.h"
#include "mypage/help/help_dialog.h"
#include "mypage/missions/game_point_presenter.h"
#include "mypage/passbook/passbook_dialog.h"
#include "mypage/profile/profile_dialog.h"
#include "mypage/profile/qr_popup.h"
#include "platform/device/device.h"
#include "support/shell_fixture.h"

namespace korvel::mypage {
namespace {

// A return to the title lets go of the logged-in records, also while a flow that reads them is still opening. Such a
// flow ends quietly, leaving at most a dialog that its buttons close, or shows empty texts, and the app goes on.
class LoggedOut : public ShellTest {
 protected:
  void SetUp() override {
    AppModel().User = nullptr;
    AppModel().Account = nullptr;
  }

  template <class TView>
  Ref<TView> Shown() const {
    const auto views = Descendants<TView>(Scene::Instance().Root());
    return views.empty() ? Ref<TView>() : views.front();
  }
};

TEST_F(LoggedOut, FlowsThatOpenAfterTheRecordsAreGoneEndOrShowNobody) {
  struct Case {
    const char* flow;
    std::function<Task<>()> open;
    bool showsDialog;
  };
  const Case cases[] = {
      {"the passbook", [] { return DialogManager::ChangeScreen<MyPagePassbookPresenter>(); }, false},
      {"the sheets of an event",
       [] { return DialogManager::ChangeScreen<events::EventsSelectSheetsDialogPresenter>(); }, true},
      {"the missions", [] { return DialogManager::ChangeScreen<MyPageGamePointPresenter>(); }, true},
      {"the member code",
       [] { return DialogManager::ChangeScreen<QRPopupPresenter>({.qr = "korvel-member:1", .display_id = "1"}); },
       true},
  };
  for (const auto& [flow, open, showsDialog] : cases) {
    open();
    Settle();
    EXPECT_EQ(DialogManager::Instance().Count(), showsDialog ? 1 : 0) << flow;
    DialogManager::ClearDialogs();
    Settle();
  }
}

TEST_F(LoggedOut, CopyingTheUserIdCopiesNothing) {
  OpenMyPageHelp();
  Settle();
  const auto help = Shown<MyPageHelpView>();
  ASSERT_TRUE(help);
  Tap(help->copyUserIdButton);
  EXPECT_FALSE(Device::Instance().Saw("clipboard"));
  EXPECT_EQ(DialogManager::Instance().Count(), 1);
}

// The request cannot go out after a return to the title, so the switch goes back.
TEST_F(LoggedOut, TheProfilesActivitySwitchGoesBack) {
  DialogManager::ChangeScreen<MyPageProfilePresenter>();
  Settle();
  const auto profile = Shown<MyPageProfileView>();
  ASSERT_TRUE(profile);
  profile->toggleActivityButton->SetIsOn(true);
  Settle();
  EXPECT_FALSE(profile->toggleActivityButton->IsOn());
}

}  // namespace
}  // namespace korvel::mypage
