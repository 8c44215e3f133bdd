#pragma once

#include "api/records/common.h"

// Answers about missions, their rewards and the beginner guide.
namespace korvel::api {

struct BeginnerDetailRequestData : IRequestDataBase {
  struct BeginnerDetailResultData {
    QString body;
    QString css;
    JSON_FIELDS(BeginnerDetailResultData, body, css)
  };

  BeginnerDetailResultData result;
  JSON_FIELDS_AFTER(IRequestDataBase, BeginnerDetailRequestData, result)
};

struct Beginners {
  int id = 0;
  QString title;
  int type = 0;
  QString link_url;
  bool is_new = false;
  JSON_FIELDS(Beginners, id, title, type, link_url, is_new)
};

struct BeginnersResultData {
  std::vector<Beginners> beginners;
  JSON_FIELDS(BeginnersResultData, beginners)
};
using BeginnersRequestData = ApiAnswer<BeginnersResultData>;

struct RewardBadge {
  QString name;
  QString ruby;
  QString url;
  JSON_FIELDS(RewardBadge, name, ruby, url)
};

using RewardAward = RewardBadge;

struct AchievedReward {
  int point = 0;
  int beforeRankId = 0;
  int beforeRankPoint = 0;
  QString beforeRankName;
  int afterRankId = 0;
  int afterRankPoint = 0;
  QString afterRankName;
  std::vector<RewardBadge> badges;
  std::vector<RewardAward> awards;
  JSON_FIELDS(AchievedReward, point, beforeRankId, beforeRankPoint, beforeRankName, afterRankId, afterRankPoint,
              afterRankName, badges, awards)
};

struct HomesGetMissionRewardResultData {
  AchievedReward get_reward;
  int get_point = 0;
  JSON_FIELDS(HomesGetMissionRewardResultData, get_reward, get_point)
};
using HomesGetMissionRewardRequestData = ApiAnswer<HomesGetMissionRewardResultData>;

// A mission's progress.
struct Status {
  bool is_clear = false;
  bool get_reward = false;  // The reward has been claimed.
  int progress_max = 0;
  int progress_now = 0;
  QString get_limit;
  QString achievement_time;
  QString get_time;
  bool is_quov_linked = false;
  JSON_FIELDS(Status, is_clear, get_reward, progress_max, progress_now, get_limit, achievement_time, get_time,
              is_quov_linked)
};

struct AchievedRewardMission {
  int mission_id = 0;
  int category = 0;
  int mission_type = 0;
  QString name;
  int point = 0;
  bool is_new = false;
  QString image;
  std::vector<RewardBadge> badges;
  std::vector<RewardAward> awards;
  Status status;
  JSON_FIELDS(AchievedRewardMission, mission_id, category, mission_type, name, point, is_new, image, badges, awards,
              status)
};

struct HomesGetAllMissionRewardsResultData {
  std::vector<AchievedRewardMission> missions;
  int get_point = 0;
  int before_rank_id = 0;
  int before_rank_point = 0;
  QString before_rank_name;
  int after_rank_id = 0;
  int after_rank_point = 0;
  QString after_rank_name;
  JSON_FIELDS(HomesGetAllMissionRewardsResultData, missions, get_point, before_rank_id, before_rank_point,
              before_rank_name, after_rank_id, after_rank_point, after_rank_name)
};
using HomesGetAllMissionRewardsRequestData = ApiAnswer<HomesGetAllMissionRewardsResultData>;

struct MissionAward {
  int master_award_id = 0;
  QString award_name;
  QString award_url;
  JSON_FIELDS(MissionAward, master_award_id, award_name, award_url)
};

struct Mission {
  int mission_id = 0;
  int mission_type = 0;
  int reward = 0;
  QString name;
  QString description;
  bool is_new = false;
  QString image;
  int group_id = 0;
  int master_badge_id = 0;  // 0 when it grants none.
  QString badge_name;
  QString badge_url;
  QString award_pack_name;
  std::vector<MissionAward> awards;
  Status status;
  JSON_FIELDS(Mission, mission_id, mission_type, reward, name, description, is_new, image, group_id, master_badge_id,
              badge_name, badge_url, award_pack_name, awards, status)
};

struct MissionGroup {
  int id = 0;
  QString name;
  QString banner_url;
  JSON_FIELDS(MissionGroup, id, name, banner_url)
};

struct HomesMissionResultData {
  std::vector<std::shared_ptr<Mission>> missions;
  std::vector<MissionGroup> groups;
  int monthly_reward_count = 0;
  int achievement_reward_count = 0;
  std::shared_ptr<UserModel> user = std::make_shared<UserModel>();
  int bonus_point = 0;
  JSON_FIELDS(HomesMissionResultData, missions, groups, monthly_reward_count, achievement_reward_count, user,
              bonus_point)
};
using HomesMissionRequestData = ApiAnswer<HomesMissionResultData>;

}  // namespace korvel::api
