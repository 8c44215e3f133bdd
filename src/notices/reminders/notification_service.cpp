/*
 * Keeps the reminders stored on the device in step with the notifications scheduled on the phone.
 * Loads and additions both pass through CheckDateTime, which sets past reminders aside, sends the
 * others anew and stores them. Initialize registers the channel before its first load, because
 * that load may already send to it, and loads again whenever OnActiveApp fires.
 * GetLastNotification turns the id of a tapped notification back into its reminder, and remembers
 * it so that one tap is not reported twice.
 */
#include "notices/reminders/notification_service.h"

#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "framework/device/log_utility.h"
#include "platform/device/notifications.h"
#include "platform/device/wall_clock.h"
#include "platform/text/format.h"

namespace korvel::notices {
namespace {

// Phones know the channel by this spelling.
constexpr auto notificationChanelId = "orvix_notificaiton_controll";
// Reminders are scheduled before the text table is there.
constexpr auto notificationBaseTitle = "リマインダー";
constexpr auto notificationMessageTitle = "コルヴェルユポ";
constexpr auto notificationMessageBodyPrefix = "【スケジュール】";

constexpr size_t RemovedSchedulesStockNum = 1000;
constexpr size_t RespondedSchedulesStockNum = 1000;

struct ScheduleList {
  std::optional<Schedules> list;
  JSON_FIELDS(ScheduleList, list)
};

// Drops entries from the back, so the earliest ones stay. The minimum keeps resize from
// lengthening a short list with null pointers: 1003 entries become 1000, and 5 stay 5.
void KeepFirst(Schedules& schedules, size_t count) { schedules.resize(std::min(schedules.size(), count)); }

std::shared_ptr<ScheduleData> FindByNotification(const Schedules& schedules, int id) {
  const auto found = std::ranges::find(schedules, id, &ScheduleData::notificationId);
  return found == schedules.end() ? nullptr : *found;
}

// A date that cannot be read compares as earlier than any time, so it counts as past, as does one
// due at this very moment.
bool IsToCome(const ScheduleData& schedule) { return DateTime::Parse(schedule.reminderDate) > WallClock::Now(); }

// Gives the seconds still to go, not those gone by: at 10:00:00, a date of 10:01:30 gives 90. An
// unreadable date gives 0.
int CalcElapsedTime(const QString& date) {
  const auto moment = DateTime::Parse(date);
  return moment ? RoundToInt((*moment - WallClock::Now()).TotalSeconds()) : 0;
}

void ClearNotificationAndroid() {
  LocalNotifications::CancelAllScheduled();
  LocalNotifications::CancelAllDisplayed();
}

void CreateNotificationAndroid(const Schedules& schedules) {
  ClearNotificationAndroid();
  // With push off nothing is scheduled after the clearing, but CheckDateTime still stores the
  // list, so a load after push is switched on schedules it again.
  if (!SettingsStore::isOnNoticeOption(RecommendCategories::Base)) return;
  LogUtility::Log("<color=yellow> --- CreateNotificationAndroid --- </color>");
  for (const auto& schedule : schedules) {
    schedule->notificationId =
        LocalNotifications::Send({.title = notificationMessageTitle,
                                  .text = notificationMessageBodyPrefix + schedule->message,
                                  .smallIcon = "icon_small",
                                  .largeIcon = "icon_large",
                                  .number = schedule->notificationNum,
                                  .fireTime = WallClock::Now().AddSeconds(CalcElapsedTime(schedule->reminderDate))},
                                 notificationChanelId);
    LogUtility::Log(Format("=== CALL: LastNotificationData.SendNotification Id:{0} ===", schedule->notificationId));
  }
}

void SaveSettingedScheduleData(const Schedules& schedules) {
  SettingsStore::SetScheduleReminder(ToJsonText(ScheduleList{schedules}));
}

}  // namespace

void NotificationService::Initialize() {
  // A second run would subscribe to OnActiveApp twice.
  if (std::exchange(initialized_, true)) return;
  LocalNotifications::RegisterChannel({.id = notificationChanelId,
                                       .name = notificationBaseTitle,
                                       .description = "ユポアプリの通知です",
                                       .importance = NotificationChannel::Importance::High});
  LoadSettingedScheduleData();
  Main().OnActiveApp.Subscribe(this, [this](const QString&) { LoadSettingedScheduleData(); });
}

Schedules NotificationService::LoadSettingedScheduleData() {
  const auto stored = FromJsonText<ScheduleList>(SettingsStore::ScheduleReminders());
  // Missing or unreadable text gives an empty list and leaves the phone's notifications as they
  // are.
  return stored && stored->list ? CheckDateTime(*stored->list) : Schedules();
}

Schedules NotificationService::CheckDateTime(const Schedules& schedules) {
  KeepFirst(removedSchedules_, RemovedSchedulesStockNum);
  Schedules toCome;
  for (const auto& schedule : schedules) {
    if (IsToCome(*schedule)) {
      toCome.push_back(schedule);
    } else if (std::ranges::find(removedSchedules_, schedule) == removedSchedules_.end()) {
      // The search compares pointers, so it keeps the same record from entering twice, not an
      // equal one.
      removedSchedules_.push_back(schedule);
    }
  }
  // Must come before the save: sending writes a new id into each shared record, and a later tap is
  // matched by the stored id.
  CreateNotificationAndroid(toCome);
  SaveSettingedScheduleData(toCome);
  return toCome;
}

void NotificationService::ClearSettingedScheduleData() {
  LogUtility::Log("<color=yellow> --- ClearSettingedScheduleData --- </color>");
  // The stored list stays, so the next load schedules its reminders again.
  ClearNotificationAndroid();
}

// Empties the store only; what is already scheduled stays so until something cancels it.
void NotificationService::DeleteScheduleList() { SettingsStore::SetScheduleReminder({}); }

std::shared_ptr<ScheduleData> NotificationService::GetLastNotification() {
  LogUtility::Log("<color=yellow> --- GetLastNotification --- </color>");
  const auto tapped = GetLastNotificationAndroid();
  if (tapped) respondedSchedules_.push_back(tapped);
  KeepFirst(respondedSchedules_, RespondedSchedulesStockNum);
  return tapped;
}

std::shared_ptr<ScheduleData> NotificationService::GetLastNotificationAndroid() {
  const auto id = LocalNotifications::TappedId();
  if (!id) return nullptr;
  // Has to precede the searches: loading moves a reminder that has just fired into
  // removedSchedules_. It is not sent again, so it keeps the id it was loaded with.
  const Schedules toCome = LoadSettingedScheduleData();
  // If id 7 was answered before, it is found here and the tap gives nothing more.
  if (FindByNotification(respondedSchedules_, *id)) return nullptr;
  if (const auto found = FindByNotification(toCome, *id)) return found;
  if (const auto found = FindByNotification(removedSchedules_, *id)) return found;
  LogUtility::Log(Format("=== CALL: LastNotificationData. Not Found: {0} ===", *id));
  return nullptr;
}

void InitializeNotificationService() { NotificationService::Ensure().Initialize(); }
Schedules LoadSettingedScheduleData() { return NotificationService::Ensure().LoadSettingedScheduleData(); }
void AddScheduleList(const Schedules& schedules) { NotificationService::Ensure().AddScheduleList(schedules); }
void ClearSettingedScheduleData() { NotificationService::Ensure().ClearSettingedScheduleData(); }
std::shared_ptr<ScheduleData> GetLastNotification() { return NotificationService::Ensure().GetLastNotification(); }

}  // namespace korvel::notices
