#pragma once

#include "api/form_data.h"

// Bodies of the "/users/" calls.
namespace korvel::api {

struct UsersChangeNameFormData {
  QString Name;
  FormSections GetFormData() const { return Form({{"name", Name}}); }
};

// The day is written "yyyyMMdd".
struct UsersRegisterBirthDayFormData {
  QString BirthDay;
  FormSections GetFormData() const { return Form({{"birthday", BirthDay}}); }
};

struct UsersSubmitRequestFormData {
  int Category = 0;
  QString Body;
  FormSections GetFormData() const { return Form({{"category", Category}, {"body", Body}}); }
};

struct UsersSetPushStateFormData {
  bool State = false;
  FormSections GetFormData() const { return Form({{"is_on", State}}); }
};

struct UsersSetRecommendTagFormData {
  int TagId = 0;
  bool State = false;
  FormSections GetFormData() const { return Form({{"tag_id", TagId}, {"state", State ? "on" : "off"}}); }
};
using UsersSetRemindTagFormData = UsersSetRecommendTagFormData;

struct UsersAddRemindScheduleFormData {
  static constexpr auto DATE_FORMAT = DateTime::kFullPattern;
  static QString ConvertDateTimeToString(DateTime moment) { return moment.ToString(DATE_FORMAT); }

  QString Message;
  QString ReminderDate;
  int ArticleId = 0;
  FormSections GetFormData() const {
    return Form({{"message", Message}, {"reminder_date", ReminderDate}, {"article_id", ArticleId}});
  }
};

struct UsersChangeRemindScheduleFormData {
  int ScheduleId = 0;
  QString Message;
  QString ReminderDate;
  FormSections GetFormData() const {
    return Form({{"schedule_id", ScheduleId}, {"message", Message}, {"reminder_date", ReminderDate}});
  }
};

struct UsersEnabledRemindScheduleFormData {
  int ScheduleId = 0;
  bool IsOn = false;
  FormSections GetFormData() const { return Form({{"schedule_id", ScheduleId}, {"is_on", IsOn}}); }
};

struct UsersCheckedUserRedMarksFormData {
  std::vector<int> Ids;
  FormSections GetFormData() const { return Form({{"ids", Ids}}); }
};

using UsersGetFavoritesFormData = PageFormData;
using UserGetPaymentLogsFormData = PageFormData;
using UserGetPointLogsFormData = PageFormData;

// Without a display id, these three ask about the user's own achievements.
struct UsersGetAchievementLogsFormData {
  int Page = 0;
  QString DisplayId;
  FormSections GetFormData() const { return Form({{"page", Page}, {"display_id", UnlessEmpty(DisplayId)}}); }
};

struct UsersGetGroupAchievementsFormData {
  int Page = 0;
  QString DisplayId;
  FormSections GetFormData() const {
    return Form({{"page", UnlessEqual(Page, 0)}, {"display_id", UnlessEmpty(DisplayId)}});
  }
};

struct UsersGetGroupAchievementDetailsFormData {
  int GroupId = 0;
  int Page = 0;
  QString DisplayId;
  FormSections GetFormData() const {
    return Form({{"group_id", GroupId}, {"page", Page}, {"display_id", UnlessEmpty(DisplayId)}});
  }
};

struct UsersGetSpecifiedAchievementLogsFormData {
  int Page = 0;
  QString DisplayId;
  FormSections GetFormData() const { return Form({{"page", Page}, {"display_id", DisplayId}}); }
};

struct UsersGetSpecifiedUserFormData {
  QString DisplayId;
  FormSections GetFormData() const { return Form({{"display_id", DisplayId}}); }
};
using UsersSwitchBlockFormData = UsersGetSpecifiedUserFormData;

// -1 takes the badge off.
struct UsersSetBadgeFormData {
  int badgeId = 0;
  FormSections GetFormData() const { return Form({{"master_badge_id", UnlessEqual(badgeId, -1)}}); }
};

struct UsersSetAwardsFormData {
  int awardId1 = 0;
  int awardId2 = 0;
  int awardIdConjunction = 0;
  FormSections GetFormData() const {
    return Form({{"master_award_id1", IfPositive(awardId1)},
                 {"master_award_id2", IfPositive(awardId2)},
                 {"master_conjunction_id", IfPositive(awardIdConjunction)}});
  }
};

struct UsersSetOpenActivityFormData {
  bool isOpenActivity = false;
  FormSections GetFormData() const { return Form({{"is_open", isOpenActivity}}); }
};

}  // namespace korvel::api
