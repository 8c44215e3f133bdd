#pragma once

#include "api/form_data.h"

// Bodies of the "/friends/" calls.
namespace korvel::api {

struct FriendsGetListFormData {
  enum class LIST_TYPE { FOLLOW = 1, FOLLOWER, FRIEND, CANCEL };

  LIST_TYPE Type = LIST_TYPE::FOLLOW;
  int Page = 0;
  FormSections GetFormData() const { return Form({{"type", Type}, {"page", UnlessEqual(Page, 0)}}); }
};

struct FriendsSearchFormData {
  QString Name;
  FormSections GetFormData() const { return Form({{"name", Name}}); }
};

struct FriendsFollowFormData {
  enum class ROUTE_TYPE { FROM_ID_SEARCH = 1, FROM_ACTIVITY };

  QString DisplayId;
  ROUTE_TYPE Route = ROUTE_TYPE::FROM_ACTIVITY;
  FormSections GetFormData() const { return Form({{"display_id", DisplayId}, {"route", Route}}); }
};

struct FriendsCancelFormData {
  std::vector<QString> DisplayIds;
  FormSections GetFormData() const { return Form({{"display_ids", DisplayIds}}); }
};

}  // namespace korvel::api
