#pragma once

#include "standin/world.h"

// Who follows whom. Every account starts with follows and followers, some of them mutual, unless the switch
// "sample_friends" is false.
namespace korvel::standin {

// The user record of a sample user or of an account. An id that names nobody is refused with code 100.
const Json& FindUser(const std::string& displayId);

// Whether the caller and that user follow each other.
bool AreFriends(const Call& call, const std::string& displayId);
// The "friend_info" record of the caller towards that user.
Json FriendInfo(const Call& call, const std::string& displayId);

}  // namespace korvel::standin
