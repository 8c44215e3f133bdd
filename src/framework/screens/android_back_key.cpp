/*
 * Answers the back key by clicking the newest registered button; with no button left, it asks
 * about quitting on the start screen and otherwise may change to that screen. `Press` first checks
 * the lock and the busy state, then `ClickTop` holds `isBack_` for the whole click, which makes
 * `AddList` ignore whatever the click's handlers try to push.
 */
#include "framework/screens/android_back_key.h"

#include "app/main_scene_presenter.h"
#include "contracts/checkin.h"
#include "framework/device/log_utility.h"
#include "framework/dialogs/messages.h"
#include "framework/services/loading/loading_service.h"
#include "platform/device/system_services.h"
#include "platform/text/text_table.h"
#include "platform/ui/button.h"

namespace korvel::framework {
namespace {

void LogCount(const char* what, int count) {
  LogUtility::Log(Format("<color=#00ff00>  [BACK KEY] {0}: {1}</color>", what, count));
}

// Without a loading service nothing counts as loading, so the main presenter's button gate decides
// alone.
bool IsAppBusy() {
  const LoadingService* loading = LoadingService::Find();
  return (loading && loading->IsLoadingActive()) || !Main().IsButtonEnable();
}

}  // namespace

void AndroidBackKey::AddList(const Ref<Button>& button, bool isKeep) {
  if (isBack_ || !button) return;
  if (backButtonList_.empty() || backButtonList_.back().button.Get() != button.Get()) {
    backButtonList_.emplace_back(button, isKeep);
  }
  LogCount("AddList Count", Count());
}

void AndroidBackKey::RemoveList(const Ref<Button>& button) {
  if (button && !backButtonList_.empty() && backButtonList_.back().button.Get() == button.Get()) {
    backButtonList_.pop_back();
  }
  LogCount("RemoveList Count", Count());
  // Looks at the stack and not at whether this call popped anything, so a call on an already empty
  // stack raises the event too.
  if (backButtonList_.empty()) OnCountZero.Raise();
}

void AndroidBackKey::RemoveAllUnder(const Ref<Item>& root) {
  // Entries whose button has gone are swept out as well, whatever view they came from.
  std::erase_if(backButtonList_,
                [&](const Entry& entry) { return !entry.button || root->isAncestorOf(entry.button.Get()); });
}

void AndroidBackKey::ClearBackButtonList() {
  backButtonList_.clear();
  LogCount("ClearBackButtonList Count", Count());
}

void AndroidBackKey::Press() {
  if (LockBackKey || IsAppBusy()) return;
  if (!backButtonList_.empty()) {
    ClickTop();
  } else if (Main().screenName == ScreenName::Start) {
    // The task is not awaited, so `Press` returns while the question is still open.
    OpenConfirmQuitApplicationDialog();
  } else if (!ToString(Main().screenName).startsWith("Start")) {
    Main().ChangeScene(ScreenName::Start);
  }
}

void AndroidBackKey::ClickTop() {
  const auto dispatching = RaiseFlag(isBack_);
  // A copy, because the pop destroys the entry in the list and the click may change the list
  // further. With A below B, pressing pops B and then clicks it; a `RemoveList` for B from its
  // handler finds A on top and leaves it alone.
  const Entry top = backButtonList_.back();
  if (!top.isKeep || !top.button) backButtonList_.pop_back();
  if (const auto button = top.button.As<Button>()) button->Click();
  LogCount("INPUT ESCAPE", Count());
}

Task<> AndroidBackKey::OpenConfirmQuitApplicationDialog() {
  const QString question = GetText("ConfirmQuitApplicationFormat", GetText("ApplicationNameInGame"));
  if (!co_await AskYesNo({.content = question})) co_return;
  checkin::StopGeoArea();
  AppLife::Quit();
}

}  // namespace korvel::framework
