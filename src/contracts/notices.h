#pragma once

#include "api/records/notices.h"
#include "api/records/users.h"
#include "framework/screens/addendum.h"

// Announcements, the operator chat, reminders and push notifications.
namespace korvel::notices {

// Gives each entry the category and type of the list that it is in.
void AdjustGetInfosResult(HomesGetInfosResultData& result);

struct AnnouncementListAddendum : IAddendum {
  // Adjusted already.
  HomesGetInfosResultData announcementsData;
  Action closeAction;
};
Task<> OpenAnnouncementListDialog(AnnouncementListAddendum addendum);

struct AnnouncementAddendum : IAddendum {
  // Its `body` and `css` make the page.
  AnnouncementInfo announcementData;
  AsyncAction onBackAction;
  bool closeButtonEnable = false;
};
Task<> OpenAnnouncementDialog(AnnouncementAddendum addendum);

struct ManagementChatAddendum : IAddendum {
  int AnnouncementID = 0;
  HomesGetThreadResultData ChatData;
  // Awaited when the user leaves the chat.
  AsyncAction CloseAction;
};
Task<> OpenManagementChatDialog(ManagementChatAddendum addendum);

struct ReminderDialogAddendum : IAddendum {
  std::vector<std::shared_ptr<RecommendTagData>> tags;
  QString title;
  QString thumbnailUrl;
  QString publishedDate;
  // Back opens the article again.
  bool isFromWebDetails = false;
  int articleId = 0;
};
Task<> OpenReminderDialog(ReminderDialogAddendum addendum);
// Fetches the reminded tags and opens the list.
Task<> OpenReminderListDialog();
// Fetches the push topics and opens their switches.
Task<> OpenNoticeDialog();

// A reminder as the device stores it. The field names are the stored keys.
struct ScheduleData {
  static ScheduleData From(const API_RemindScheduleData& data) {
    return {.scheduleId = data.scheduleId,
            .message = data.message,
            .reminderDate = data.reminderDate,
            .articleId = data.articleId,
            .enabled = data.enabled};
  }

  // 0 until the server knows the reminder.
  int scheduleId = 0;
  QString message;
  QString reminderDate;
  int notificationNum = 0;
  int articleId = 0;
  int notificationId = 0;
  bool enabled = false;
  JSON_FIELDS(ScheduleData, scheduleId, message, reminderDate, notificationNum, articleId, notificationId, enabled)
};
using Schedules = std::vector<std::shared_ptr<ScheduleData>>;

// The local notifications of reminders. The start-up chain sets them up.
void InitializeNotificationService();
// The stored reminders that are still to come, scheduled afresh.
Schedules LoadSettingedScheduleData();
// Makes those of `schedules` that are still to come the whole set.
void AddScheduleList(const Schedules& schedules);
// Cancels every notification and keeps the stored list.
void ClearSettingedScheduleData();
// The reminder whose notification opened the app, handed out once; else null.
std::shared_ptr<ScheduleData> GetLastNotification();

// Starts the push service unless it runs, as do the next four.
void InitializePushService();
void SetEnvironmentTag(bool isOn);
void SetPushTag(const QString& tagName, bool flag, const QString& word = {});
void SetNotification(const UsersGetRecommendTagsResultData& recommendData, bool isInit);
void SetNotification(const UsersGetRemindTagsResultData& remindData, bool isInit);

// Whether the link of a tapped push notification is waiting, and the link, which is handed out once.
bool CheckPushURL();
QString GetPushURL();
void SendTrackEventAtOpenArticle(int articleId);

}  // namespace korvel::notices
