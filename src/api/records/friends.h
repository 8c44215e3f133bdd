#pragma once

#include "api/records/common.h"

// Answers of the "/friends/" calls.
namespace korvel::api {

enum class FriendStatus { NoRelation, Follow, Follower, IsFriend, Canceled };

using FriendsCancelResultData = NoResponseResultData;
using FriendsCancelRequestData = ApiAnswer<FriendsCancelResultData>;

using FriendsFollowResultData = NoResponseResultData;
using FriendsFollowRequestData = ApiAnswer<FriendsFollowResultData>;

struct FriendUserData : UserModel {
  FriendStatus friend_status{};
  int souvenir_num = 0;
  QString login_date;
  JSON_FIELDS_AFTER(UserModel, FriendUserData, friend_status, souvenir_num, login_date)
};

struct FriendsGetListResultData {
  std::vector<FriendUserData> users;
  int souvenir_max = 0;
  int follow_num = 0;
  int follower_num = 0;
  int page = 0;
  int max = 0;
  JSON_FIELDS(FriendsGetListResultData, users, souvenir_max, follow_num, follower_num, page, max)
};
using FriendsGetListRequestData = ApiAnswer<FriendsGetListResultData>;

struct FriendsSearchResultData {
  QString display_id;
  JSON_FIELDS(FriendsSearchResultData, display_id)
};
using FriendsSearchRequestData = ApiAnswer<FriendsSearchResultData>;

struct FriendInfo {
  int my_follow_count = 0;
  int my_follower_count = 0;
  int target_follow_count = 0;
  int target_follower_count = 0;
  FriendStatus status{};
  JSON_FIELDS(FriendInfo, my_follow_count, my_follower_count, target_follow_count, target_follower_count, status)
};

}  // namespace korvel::api
