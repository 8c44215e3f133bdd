#pragma once

#include "api/records/common.h"
#include "api/records/missions.h"

// Answers of the "/users/" calls: profile, logs, tags, reminders, badges, awards and achievements.
namespace korvel::api {

struct UsersGetRecommendTagsResultData {
  std::vector<std::shared_ptr<RecommendTagData>> tags;
  std::shared_ptr<RecommendTagData> recommend_tag = std::make_shared<RecommendTagData>();
  JSON_FIELDS(UsersGetRecommendTagsResultData, tags, recommend_tag)
};
using UsersGetRecommendTagsRequestData = ApiAnswer<UsersGetRecommendTagsResultData>;

// A reminder as the server keeps it.
struct API_RemindScheduleData {
  int scheduleId = 0;
  QString message;
  QString reminderDate;
  int articleId = 0;
  bool enabled = false;
  JSON_FIELDS(API_RemindScheduleData, scheduleId, message, reminderDate, articleId, enabled)
};

struct UsersCommonRemindScheduleResultData {
  std::shared_ptr<API_RemindScheduleData> schedule = std::make_shared<API_RemindScheduleData>();
  JSON_FIELDS(UsersCommonRemindScheduleResultData, schedule)
};
using UsersCommonRemindScheduleRequestData = ApiAnswer<UsersCommonRemindScheduleResultData>;

struct UsersGetAchievementLogsResultData {
  std::vector<std::shared_ptr<Mission>> missions;
  std::vector<MissionGroup> groups;
  int page = 0;
  int max = 0;
  int clear_mission_num = 0;
  int bonus_point = 0;
  JSON_FIELDS(UsersGetAchievementLogsResultData, missions, groups, page, max, clear_mission_num, bonus_point)
};
using UsersGetAchievementLogsRequestData = ApiAnswer<UsersGetAchievementLogsResultData>;

// An award that can be earned.
struct M_Award {
  int id = 0;
  QString name;
  QString ruby;
  JSON_FIELDS(M_Award, id, name, ruby)
};

// A word that joins the two awards of a title.
struct M_AwardConjunction {
  int id = 0;
  QString text;
  JSON_FIELDS(M_AwardConjunction, id, text)
};

// An award that the user has earned.
struct T_Award {
  int master_award_id = 0;
  QString created;
  JSON_FIELDS(T_Award, master_award_id, created)
};

struct AwardMission {
  int id = 0;
  QString name;
  QString description;
  std::vector<int> master_award_ids;
  JSON_FIELDS(AwardMission, id, name, description, master_award_ids)
};

struct UsersGetAwardsResultData {
  std::vector<M_Award> master_awards;
  std::vector<M_AwardConjunction> master_conjunctions;
  std::vector<T_Award> user_awards;
  std::vector<AwardMission> missions;
  JSON_FIELDS(UsersGetAwardsResultData, master_awards, master_conjunctions, user_awards, missions)
};
using UsersGetAwardsRequestData = ApiAnswer<UsersGetAwardsResultData>;

// A badge that can be earned.
struct M_Badge {
  int id = 0;
  QString name;
  QString ruby;
  QString url;
  JSON_FIELDS(M_Badge, id, name, ruby, url)
};

// A badge that the user has earned.
struct T_Badge {
  int master_badge_id = 0;
  QString created;
  JSON_FIELDS(T_Badge, master_badge_id, created)
};

struct BadgeMission {
  int id = 0;
  QString name;
  QString description;
  int master_badge_id = 0;
  int master_site_group_id = 0;
  JSON_FIELDS(BadgeMission, id, name, description, master_badge_id, master_site_group_id)
};

struct UsersGetBadgesResultData {
  std::vector<M_Badge> master_badges;
  std::vector<T_Badge> user_badges;
  std::vector<BadgeMission> missions;
  std::vector<MissionGroup> groups;
  JSON_FIELDS(UsersGetBadgesResultData, master_badges, user_badges, missions, groups)
};
using UsersGetBadgesRequestData = ApiAnswer<UsersGetBadgesResultData>;

struct UsersGetGroupAchievementDetailsResultData {
  std::vector<std::shared_ptr<Mission>> missions;
  int page = 0;
  int max = 0;
  JSON_FIELDS(UsersGetGroupAchievementDetailsResultData, missions, page, max)
};
using UsersGetGroupAchievementDetailsRequestData = ApiAnswer<UsersGetGroupAchievementDetailsResultData>;

struct GroupAchievement : MissionGroup {
  int progress_now = 0;
  int progress_max = 0;
  int reward_count = 0;
  JSON_FIELDS_AFTER(MissionGroup, GroupAchievement, progress_now, progress_max, reward_count)
};

struct UsersGetGroupAchievementsResultData {
  std::vector<GroupAchievement> groups;
  int page = 0;
  int max = 0;
  JSON_FIELDS(UsersGetGroupAchievementsResultData, groups, page, max)
};
using UsersGetGroupAchievementsRequestData = ApiAnswer<UsersGetGroupAchievementsResultData>;

struct UsersPaymentLogData {
  int paid_num = 0;
  int free_num = 0;
  QString title;
  QString created;
  JSON_FIELDS(UsersPaymentLogData, paid_num, free_num, title, created)
};

struct UsersGetPaymentLogsResultData {
  int paid_coin = 0;
  int free_coin = 0;
  std::vector<UsersPaymentLogData> logs;
  int page = 0;
  int max = 0;
  JSON_FIELDS(UsersGetPaymentLogsResultData, paid_coin, free_coin, logs, page, max)
};
using UsersGetPaymentLogsRequestData = ApiAnswer<UsersGetPaymentLogsResultData>;

struct UsersPointLogData {
  int point = 0;
  QString title;
  QString created;
  JSON_FIELDS(UsersPointLogData, point, title, created)
};

struct UsersGetPointLogsResultData {
  int dwex_point = 0;
  std::vector<UsersPointLogData> logs;
  int page = 0;
  int max = 0;
  JSON_FIELDS(UsersGetPointLogsResultData, dwex_point, logs, page, max)
};
using UsersGetPointLogsRequestData = ApiAnswer<UsersGetPointLogsResultData>;

struct UsersGetPushStateResultData {
  bool is_on = false;
  JSON_FIELDS(UsersGetPushStateResultData, is_on)
};
using UsersGetPushStateRequestData = ApiAnswer<UsersGetPushStateResultData>;

struct MyPageRankHistoryRequestData : IRequestDataBase {
  struct Logs {
    int rank_id = 0;
    QString rank_url;
    QString rank_name;
    int limit_date = 0;
    int now_rank_point = 0;
    JSON_FIELDS(Logs, rank_id, rank_url, rank_name, limit_date, now_rank_point)
  };

  struct MyPageRankHistoryResultData {
    std::vector<Logs> logs;
    JSON_FIELDS(MyPageRankHistoryResultData, logs)
  };

  MyPageRankHistoryResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, MyPageRankHistoryRequestData, result)
};

struct UsersGetRemindSchedulesResultData {
  std::vector<std::shared_ptr<API_RemindScheduleData>> schedules;
  JSON_FIELDS(UsersGetRemindSchedulesResultData, schedules)
};
using UsersGetRemindSchedulesRequestData = ApiAnswer<UsersGetRemindSchedulesResultData>;

struct RemindTagData {
  static RemindTagData Sample(int id);

  int id = 0;
  QString word;
  QString gp_tag_id;
  JSON_FIELDS(RemindTagData, id, word, gp_tag_id)
};

struct UsersGetRemindTagsResultData {
  std::vector<std::shared_ptr<RemindTagData>> remind_tags;
  JSON_FIELDS(UsersGetRemindTagsResultData, remind_tags)
};
using UsersGetRemindTagsRequestData = ApiAnswer<UsersGetRemindTagsResultData>;

struct UsersGetUserInfoResultData {
  static UsersGetUserInfoResultData Sample();

  std::shared_ptr<UserModel> user = std::make_shared<UserModel>();
  QString master_term_of_service_version;
  QString user_term_of_service_version;
  QString qr;
  bool is_application = false;
  bool alive_rank_history = false;
  JSON_FIELDS(UsersGetUserInfoResultData, user, master_term_of_service_version, user_term_of_service_version, qr,
              is_application, alive_rank_history)
};
using UsersGetUserInfoRequestData = ApiAnswer<UsersGetUserInfoResultData>;

using UsersRegisterBirthDayResultData = NoResponseResultData;
using UsersRegisterBirthDayRequestData = ApiAnswer<UsersRegisterBirthDayResultData>;

using UsersSetAwardsResultData = CommonResponseResultData;
using UsersSetAwardsRequestData = ApiAnswer<UsersSetAwardsResultData>;

using UsersSubmitRequestResultData = CommonResponseResultData;
using UsersSubmitRequestRequestData = ApiAnswer<UsersSubmitRequestResultData>;

using UsersUpdateUserTermVerResultData = CommonResponseResultData;
using UsersUpdateUserTermVerRequestData = ApiAnswer<UsersUpdateUserTermVerResultData>;

using UsersSetBadgeResultData = CommonResponseResultData;
using UsersSetBadgeRequestData = ApiAnswer<UsersSetBadgeResultData>;

}  // namespace korvel::api
