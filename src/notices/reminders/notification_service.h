#pragma once

#include "contracts/notices.h"
#include "framework/screens/singleton.h"

namespace korvel::notices {

// Owns the device's copy of the reminders, and keeps one local notification scheduled for each that is still to come.
// Every load and every change cancels all notifications and sends them again.
class NotificationService : public Pinned, public TaggedSceneSingleton<NotificationService> {
 public:
  // The longest message that is proposed from an article's title.
  static constexpr int TitleLimitNum = 30;

  void Initialize();

  // Each load reads the stored text afresh, so its records are the caller's own.
  Schedules LoadSettingedScheduleData();
  // Makes those of `schedules` that are still to come the whole set.
  void AddScheduleList(const Schedules& schedules) { CheckDateTime(schedules); }
  void ClearSettingedScheduleData();
  void DeleteScheduleList();
  std::shared_ptr<ScheduleData> GetLastNotification();

 private:
  // Sets the past ones aside, then schedules, stores and returns the rest.
  Schedules CheckDateTime(const Schedules& schedules);
  std::shared_ptr<ScheduleData> GetLastNotificationAndroid();

  bool initialized_ = false;
  // Past reminders, kept so that a tap on a notification that has fired can still be matched.
  Schedules removedSchedules_;
  Schedules respondedSchedules_;
};

}  // namespace korvel::notices
