/*
 * Decides which of the home feed's popups are due, shows them one at a time and stores the user's
 * answers as JSON in the settings. A check drops popups that still rest or were refused for good,
 * queues the others and opens the first if no dialog is waiting. An answer goes into one of the
 * two stored lists, which the next check reads back. Opening the next popup takes another call,
 * since recording an answer does not do it.
 */
#include "footer/popups/popup_utility.h"

#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "contracts/footer.h"
#include "footer/popups/popup_dialog.h"
#include "platform/device/wall_clock.h"

namespace korvel::footer {
namespace {

// "Never again" holds even when the server moves the popup's end.
bool IsSameNotice(const Popups& a, const Popups& b) { return a.id == b.id && a.start == b.start; }
bool IsSameRun(const Popups& a, const Popups& b) { return IsSameNotice(a, b) && a.end == b.end; }

// A day is 24 full hours, not a change of date: an answer given at 20:00 has rested at 20:00 the
// next day, not at midnight.
bool HasRested(const PopupInfo& answer, DateTime now) {
  const auto answered = DateTime::Parse(answer.answerTimeStamp);
  return !answered || (now - *answered).TotalDays() >= 1;
}

// What cannot be read counts as empty.
template <class List>
List Read(const QString& stored) {
  return FromJsonText<List>(stored).value_or(List());
}

void RestForADay(const Popups& popup) {
  auto list = Read<TempUnavailableJsonList>(SettingsStore::GetNextDayPopups());
  // Dropping the older answer first keeps one entry per run, with the latest time stamp.
  std::erase_if(list.tempUnavailablePopups, [&](const PopupInfo& answer) { return IsSameRun(answer.popup, popup); });
  list.tempUnavailablePopups.push_back(
      {.openInOneDay = true, .answerTimeStamp = WallClock::Now().ToString(), .popup = popup});
  SettingsStore::SetNextDayPopups(ToJsonText(list));
}

void NeverShowAgain(const Popups& popup) {
  auto list = Read<UnavailableJsonList>(SettingsStore::GetNeverAgainPopups());
  if (std::ranges::none_of(list.unavailablePopups, std::bind_front(IsSameRun, popup))) {
    list.unavailablePopups.push_back(popup);
  }
  SettingsStore::SetNeverAgainPopups(ToJsonText(list));
}

}  // namespace

std::vector<Popups> TakeDuePopups(const std::vector<Popups>& offered, TempUnavailableJsonList& tempList,
                                  const UnavailableJsonList& unavailableList, DateTime now) {
  std::vector<Popups> due;
  std::vector<Popups> unanswered;
  for (const Popups& popup : offered) {
    const auto isAnswer = [&](const PopupInfo& answer) { return IsSameRun(answer.popup, popup); };
    const auto isOver = [&](const PopupInfo& answer) { return isAnswer(answer) && HasRested(answer, now); };
    // Rested entries must go before the next check, which then finds only answers that still rest.
    // The number erased also tells a returning popup from one never answered.
    const bool hasRested = std::erase_if(tempList.tempUnavailablePopups, isOver) > 0;
    if (std::ranges::any_of(tempList.tempUnavailablePopups, isAnswer)) continue;
    if (std::ranges::any_of(unavailableList.unavailablePopups, std::bind_front(IsSameNotice, popup))) continue;
    (hasRested ? due : unanswered).push_back(popup);
  }
  for (const Popups& popup : unanswered) {
    // Offers that differ only in their end count as one notice here, so the first of them wins.
    if (std::ranges::none_of(due, std::bind_front(IsSameNotice, popup))) due.push_back(popup);
  }
  return due;
}

void PopupUtility::CheckPopups() {
  const auto feed = AppModel().HomesArticles();
  if (!feed || feed->result.pop_ups.empty()) return;
  auto tempList = Read<TempUnavailableJsonList>(SettingsStore::GetNextDayPopups());
  const auto unavailableList = Read<UnavailableJsonList>(SettingsStore::GetNeverAgainPopups());
  for (const Popups& popup : TakeDuePopups(feed->result.pop_ups, tempList, unavailableList, WallClock::Now())) {
    // A popup stays due until it is answered, so a repeated check would queue it twice without
    // this test.
    if (!IsOpenOrQueued(popup)) showablePopups_.push_back(popup);
  }
  // Stores the list without the rested entries. Such a popup counts as unanswered from now on and
  // stays due.
  SettingsStore::SetNextDayPopups(ToJsonText(tempList));
  OpenPopup();
}

void PopupUtility::OpenPopup() {
  if (showablePopups_.empty() || !openDialog_.expired()) return;
  openPopup_ = showablePopups_.front();
  showablePopups_.pop_front();
  const auto dialog = std::make_shared<PopUpDialogPresenter>();
  openDialog_ = dialog;
  DialogManager::ChangeScreen(dialog, PopUpAddendum{.PopupResultData = openPopup_});
}

void PopupUtility::RecordJsonAnswer(bool canOpenAgain, const Popups& popup) {
  // Released before the dialog itself is gone, so that the next OpenPopup is not held up by it. It
  // also makes IsOpenOrQueued ignore openPopup_, which keeps its old value.
  openDialog_.reset();
  canOpenAgain ? RestForADay(popup) : NeverShowAgain(popup);
}

bool PopupUtility::IsOpenOrQueued(const Popups& popup) const {
  return (!openDialog_.expired() && IsSameRun(openPopup_, popup)) ||
         std::ranges::any_of(showablePopups_, std::bind_front(IsSameRun, popup));
}

void CheckPopups() { PopupUtility::Ensure().CheckPopups(); }

}  // namespace korvel::footer
