/*
 * Keeps two lists of display ids for the calling user, those followed and those who follow, and
 * derives the rest from them. A friend is someone in both lists, so no third list has to be kept
 * in step. Following and cancelling change the lists; listing, searching and the counts read them
 * and look the users up among the samples and the accounts. Figures that nobody stores, such as a
 * last login, are computed from the display id and so stay the same for a user.
 */
#include "standin/friends.h"

#include "standin/spots.h"

namespace korvel::standin {
namespace {

constexpr int kUsersPerPage = 10;
// The numbers are those of the request's type, starting from 1.
enum ListType { kFollows = 1, kFollowers, kFriends };
// The two combine into the status of friends.
enum Status { kFollow = 1, kFollower = 2, kFriend = kFollow | kFollower };

// The users who comment, and then some who only follow and are followed.
const Json& SampleUsers() {
  static const std::string kNames[] = {
      "つばめ通信", "カナタ",     "塗装ブース3号", "まりも",     "ソレイユ一筋",
      "Haru_K",     "灯台めぐり", "うみねこ",      "双月の夜に", "第七格納庫の常連さん"};
  // Built once, on first use, so that references and pointers into the list stay valid.
  static const Json users = [] {
    Json all = OtherUsers();
    for (int index = 0; const std::string& name : kNames) {
      // A copy supplies the fields not replaced below, so OtherUsers must have at least as many
      // entries as there are names. The index has moved on by the next line, so the first name
      // gets id 200000001.
      Json user = OtherUsers()[index++];
      user.update({{"name", name},
                   {"display_id", std::to_string(200'000'000 + index)},
                   {"pseudonym", Fill("KV{}", 30'000'000 + index)}});
      all.push_back(user);
    }
    return all;
  }();
  return users;
}

// Samples come before accounts if both match. The result points to the stored record, or is null.
const Json* FindUserBy(const std::string& key, const std::string& value) {
  if (const Json* sample = FindBy(SampleUsers(), key, value)) return sample;
  for (const Json& account : Accounts()) {
    if (account["user"][key] == value) return &account["user"];
  }
  return nullptr;
}

// Display ids, the latest first. At the start they are those of two sample users in three.
Json& Related(const Call& call, const std::string& key, size_t skipped) {
  // Follows skip remainder 2 and followers skip 1. Indexes 0 and 3 are therefore in both lists and
  // begin as friends, 1 is just followed and 2 just follows.
  Json initial = Json::array();
  for (size_t index = 0; Setting("sample_friends") && index < SampleUsers().size(); ++index) {
    const Json& id = SampleUsers()[index]["display_id"];
    if (index % 3 != skipped && !HasWithdrawn(id)) initial.push_back(id);
  }
  return call.Mine(key, initial);
}

Json& Follows(const Call& call) { return Related(call, "follows", 2); }
Json& Followers(const Call& call) { return Related(call, "followers", 1); }

// The sum of two bits: 0 is no relation, 1 followed, 2 a follower and 3 a friend.
int StatusOf(const Call& call, const Json& displayId) {
  return (Contains(Follows(call), displayId) ? kFollow : 0) | (Contains(Followers(call), displayId) ? kFollower : 0);
}

// On one of the last nine days, between 7:00 and 23:00.
Time LastLogin(int seed) { return Today() - (seed % 9 + 1) * kDay + (7 * kHour + seed * 53 % (16 * 60) * kMinute); }

Json ListedUser(const Call& call, const std::string& displayId) {
  // Display id 200000001 gives 66, hence a last login four days ago at 17:18. Seeds divisible by 7
  // have none.
  const int seed = std::stoi(displayId) % 97;
  Json user = FindUser(displayId);
  user.update({{"friend_status", StatusOf(call, displayId)},
               {"souvenir_num", seed % Spots().size()},
               {"login_date", seed % 7 == 0 ? "" : DateText(LastLogin(seed), "yyyy/MM/dd HH:mm")}});
  return user;
}

// Friends are picked out of the followed users. Their page size is one more than their number, so
// they fit on one page and the size is not zero when there are none.
Json List(Call& call) {
  const int type = call.Int("type");
  const int page = call.Int("page", 1);
  Json users = Json::array();
  for (const Json& id : type == kFollowers ? Followers(call) : Follows(call)) {
    if (type != kFriends || AreFriends(call, id)) users.push_back(ListedUser(call, id));
  }
  // Friends come all at once.
  const int pageSize = type == kFriends ? static_cast<int>(users.size()) + 1 : kUsersPerPage;
  return {{"users", PageOf(users, page, pageSize)},
          {"souvenir_max", Spots().size()},
          {"follow_num", Follows(call).size()},
          {"follower_num", Followers(call).size()},
          {"page", page},
          {"max", PageCount(users, pageSize)}};
}

Json Follow(Call& call) {
  const Json& id = FindUser(call.Text("display_id"))["display_id"];
  // Users cannot follow themselves, and the route must be at least 1.
  if (call.Int("route") < 1 || id == call.User()["display_id"]) throw Refusal{100};
  Json& follows = Follows(call);
  // Following someone again leaves the list as it is, but the action is still reported.
  if (!Contains(follows, id)) follows.insert(follows.begin(), id);
  call.Report("follow");
  return Json::object();
}

// Works on whichever list it is given, so ending one side of a friendship leaves the other. The
// ids are not looked up, so an unknown one raises no refusal here.
Json Cancel(const Call& call, Json& related) {
  for (const std::string& id : call.Texts("display_ids")) Remove(related, id);
  return Json::object();
}

const Feature kFriendLists([] {
  Switch("sample_friends", true);
  Api("/friends/getList", List);
  Api("/friends/search", [](Call& call) -> Json {
    const Json* user = FindUserBy("pseudonym", call.Text("name"));
    // A search without a match answers with an empty id, not a refusal.
    return {{"display_id", user ? (*user)["display_id"] : Json("")}};
  });
  Api("/friends/follow", Follow);
  Api("/friends/cancelFollow", [](Call& call) { return Cancel(call, Follows(call)); });
  Api("/friends/cancelFollower", [](Call& call) { return Cancel(call, Followers(call)); });
});

}  // namespace

// The lookup for callers that cannot go on without the user: it throws where FindUserBy gives
// null.
const Json& FindUser(const std::string& displayId) {
  const Json* user = FindUserBy("display_id", displayId);
  if (!user) throw Refusal{100, {{"message", "ユーザーが見つかりません。"}}};
  return *user;
}

bool AreFriends(const Call& call, const std::string& displayId) { return StatusOf(call, displayId) == kFriend; }

// Another user follows and is followed by more people than the caller alone.
Json FriendInfo(const Call& call, const std::string& displayId) {
  const int status = StatusOf(call, displayId);
  const Json follows = Follows(call).size();
  const Json followers = Followers(call).size();
  const bool isSelf = call.User()["display_id"] == displayId;
  const int seed = std::stoi(displayId) % 97;
  // The target's counts include the caller when the two are related. Seed 66 gives 20 followed
  // users, or 21 if the target follows the caller, so a count moves by one with the relation.
  return {{"my_follow_count", follows},
          {"my_follower_count", followers},
          {"target_follow_count", isSelf ? follows : Json(seed % 23 + (status & kFollower ? 1 : 0))},
          {"target_follower_count", isSelf ? followers : Json(seed * 7 % 41 + (status & kFollow ? 1 : 0))},
          {"status", status}};
}

}  // namespace korvel::standin
