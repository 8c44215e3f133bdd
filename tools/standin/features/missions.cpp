// Missions, achievements and their rewards. A mission is cleared when its action has been done often enough in its
// period: the day, the month, or ever.
#include <QDateTime>

#include "standin/honours.h"
#include "standin/world.h"

namespace korvel::standin {
namespace {

// The numbers travel as "category" in requests and answers, and MissionPicture adds them to 40, so
// reordering the names changes both.
enum Category { kDaily = 1, kMonthly, kAchievement, kSpecial };

// Refuses a claim that has nothing to pay: the mission is unknown, unfinished or already claimed.
constexpr int kNoReward = 100;
constexpr int kWithdrawn = 117;
// Added once for each mission paid while the user's "links" is not empty, so a mission of 500
// points then pays 510.
constexpr int kLinkBonus = 10;
constexpr int kPointItem = 1;  // The rank points that every mission pays.
// Fixed for the details of a group, but only the starting value of the switch that pages the
// achievement log.
constexpr int kPageSize = 10;

// An entry holds only what is the same for all users. Counts and claims live in each user's JSON
// record and are tied to the entry through CountKey and ClaimKey. MakeMissions fills many entries
// by position, so a field added in the middle would shift their values.
struct Mission {
  int id;
  Category category;
  std::string name;
  // Empty for a campaign's entry, which is never cleared.
  std::string action;
  // Must be above 0. Count would equal a goal of 0 before anything was done, and the reward would
  // wait from the start.
  int goal;
  int points;
  // 0 stands for no badge: Pay then grants none and MissionPicture falls back to a picture for the
  // category.
  int badge = 0;
  // Award ids, granted in this order. Describe names the whole pack after the first one.
  std::vector<int> awards;
  // Counts from 1 into kGroups. 0 keeps a mission out of the group lists and out of the
  // achievement log.
  int group = 0;
  // A returning user has claimed it already.
  bool isPast = false;
  // Its reward is paid as soon as it is cleared.
  bool isInstant = false;
};

// Group id 1 is the first name, so the order here must match the group numbers passed to add.
const std::string kGroups[] = {"ニュースの達人", "みんなで語ろう", "チェックインの旅", "はじめの一歩"};

// The order of entries matters: it is the order of the lists, of the payments in ClaimAll, and the
// source of the achievement ids.
std::vector<Mission> MakeMissions() {
  std::vector<Mission> all{
      {.id = 1, .category = kDaily, .name = "ログインする", .action = "login", .goal = 1, .points = 10},
      {2, kDaily, "記事を3本読む", "read_article", 3, 20},
      {.id = 3,
       .category = kDaily,
       .name = "記事にいいねする",
       .action = "like",
       .goal = 1,
       .points = 20,
       .isInstant = true},
      {4, kDaily, "動画を見る", "watch_movie", 1, 20, 0, {}, 0, true},
      {5, kDaily, "コメントを投稿する", "comment", 1, 30},
      {11, kMonthly, "記事を10本読む", "read_article", 10, 500},
      {12, kMonthly, "動画を5本見る", "watch_movie", 5, 300, 4, {10, 11}},
      {13, kMonthly, "コメントを5回投稿する", "comment", 5, 200, 0, {13}},
      {14, kMonthly, "3回チェックインする", "check_in", 3, 1500, 6},
      {15, kMonthly, "夏のスタンプラリー", "", 7, 1},
      {16, kMonthly, "今月はじめてログインする", "login", 1, 50, 0, {}, 0, true},
      {21, kSpecial, "アンケートに答える", "questionnaire", 1, 100}};
  const auto add = [&all](int group, const std::string& name, const std::string& action, int goal, int points,
                          bool isPast, int badge = 0, std::vector<int> awards = {}) {
    // The id follows from the position: the 12 entries above make the first achievement 112 and
    // the last one 131. An entry added or removed earlier moves all later ids, and with them the
    // claim keys and the dates in PastRecord.
    const int id = 100 + static_cast<int>(all.size());
    all.push_back({id, kAchievement, Fill(name, goal), action, goal, points, badge, awards, group, isPast});
  };
  const std::string read = "記事を累計{}本読む";
  // Pays ten points per article, from 10 for the first to 500 for fifty.
  for (const int goal : {1, 5, 10, 20, 30, 40, 50}) add(1, read, "read_article", goal, 10 * goal, true);
  add(1, read, "read_article", 75, 500, true, 2, {5, 6});
  // A returning user has read 112 articles but not claimed this one, so it is the reward left
  // waiting in group 1.
  add(1, read, "read_article", 100, 600, false, 5, {12, 14});
  add(1, read, "read_article", 200, 800, false, 7);
  add(1, read, "read_article", 500, 1000, false, 8);
  add(1, read, "read_article", 1000, 12000, false);
  add(2, "はじめてコメントする", "comment", 1, 50, true, 3, {3, 4});
  add(2, "コメントを累計{}回投稿する", "comment", 10, 200, false);
  add(2, "コメントに累計{}回いいねする", "like_comment", 30, 300, false, 9);
  add(3, "はじめてチェックインする", "check_in", 1, 100, true, 0, {7, 9});
  add(3, "累計{}回チェックインする", "check_in", 10, 500, false, 10);
  add(4, "コルヴェルユポをはじめる", "login", 1, 100, true, 1, {1, 2, 8});
  add(4, "はじめて動画を見る", "watch_movie", 1, 30, true);
  add(4, "はじめていいねする", "like", 1, 30, true);
  return all;
}

// Objects at file level are built in the order they are written, so this list is ready before
// kMissions below registers anything that reads it.
const std::vector<Mission> kAll = MakeMissions();

// Nothing resets the counts when a day or month ends. The text changes instead, for example from
// "2030/05/31" to "2030/06/01", so lookups miss the old entries and start from 0. Achievements and
// special missions share the empty period, which never runs out.
std::string Period(Category category) {
  return category == kDaily ? DateText(Now(), "yyyy/MM/dd") : category == kMonthly ? DateText(Now(), "yyyy/MM") : "";
}
// Gives keys such as "2030/05/31comment" for the day, "2030/05comment" for the month and "comment"
// for good.
std::string CountKey(Category category, const std::string& action) { return Period(category) + action; }
// With the period in the key, a daily mission can be claimed again the next day: "2030/05/31#2"
// and "2030/06/01#2" are separate claims, while "#112" can exist once.
std::string ClaimKey(const Mission& mission) { return Fill("{}#{}", Period(mission.category), mission.id); }

// What a returning user, and every other user, has done.
Json PastRecord() {
  // Chosen to leave missions in each state. Ten articles this month clear mission 11 without a
  // claim, two comments leave mission 13 at 2 of 5, and watching a movie today belongs to a
  // mission already claimed.
  const std::tuple<Category, std::string, int> done[] = {
      {kDaily, "read_article", 1},       {kDaily, "watch_movie", 1},    {kMonthly, "read_article", 10},
      {kMonthly, "watch_movie", 5},      {kMonthly, "comment", 2},      {kMonthly, "check_in", 1},
      {kAchievement, "login", 5},        {kAchievement, "comment", 12}, {kAchievement, "read_article", 112},
      {kAchievement, "like", 8},         {kAchievement, "check_in", 4}, {kAchievement, "watch_movie", 9},
      {kAchievement, "like_comment", 17}};
  Json record;
  for (const auto& [category, action, count] : done) record["counts"][CountKey(category, action)] = count;
  for (const Mission& mission : kAll) {
    if (!mission.isPast) continue;
    // Later ids were claimed more recently: mission 112 gives 135 - 112 = 23 days ago, and mission
    // 129 in group 4 gives 220 - 129 = 91. An id above 135 outside group 4 would land in the
    // future. Missions of the day and month count as claimed now, since their key holds the
    // current period.
    const int daysAgo = mission.category == kAchievement ? (mission.group == 4 ? 220 : 135) - mission.id : 0;
    record["claims"][ClaimKey(mission)] = {{"time", DateText(Now() - daysAgo * kDay)}, {"linked", false}};
  }
  return record;
}

// Hands out a reference, so that writes made through it stay in the user's state. Both objects
// exist from the start because Count and IsClaimed look keys up in them through a const record,
// which cannot create what is absent.
Json& Record(Call& call) {
  const Json fresh{{"counts", Json::object()}, {"claims", Json::object()}};
  return call.Mine("missions", Setting("account") == "returning" ? PastRecord() : fresh);
}

// Capped at the goal so that progress never shows more than the maximum: 112 articles read count
// as 75 for a goal of 75. An action not yet done counts as 0.
int Count(const Json& record, const Mission& mission) {
  return std::min(record["counts"].value(CountKey(mission.category, mission.action), 0), mission.goal);
}
// Equality is enough only because Count stops at the goal.
bool IsClear(const Json& record, const Mission& mission) { return Count(record, mission) == mission.goal; }
bool IsClaimed(const Json& record, const Mission& mission) { return record["claims"].contains(ClaimKey(mission)); }
// The one test for whether a reward may be paid. Pay does not check again, so its callers must ask
// this first.
bool IsWaiting(const Json& record, const Mission& mission) {
  return IsClear(record, mission) && !IsClaimed(record, mission);
}
bool IsLinked(Call& call) { return !call.User()["links"].empty(); }

template <class Test>
int CountMissions(Test test) {
  return static_cast<int>(std::ranges::count_if(kAll, test));
}

int WaitingCount(const Json& record, Category category) {
  return CountMissions(
      [&](const Mission& mission) { return mission.category == category && IsWaiting(record, mission); });
}

std::string Description(const Mission& mission) {
  if (mission.action.empty()) return "全国のスポットをめぐって、期間限定のおみやげを集めましょう。";
  const char* period = mission.category == kDaily ? "今日中に" : mission.category == kMonthly ? "今月中に" : "";
  return Fill("{}「{}」を達成すると、報酬を受け取れます。", period, mission.name);
}

// A reward of the day can be claimed until the day ends, one of the month until the month ends; the others have no
// deadline.
std::string ClaimLimit(const Mission& mission) {
  // One second before the next day begins.
  if (mission.category == kDaily) return DateText(Today() + kDay - 1);
  if (mission.category != kMonthly) return "";
  const QDate today = QDateTime::fromSecsSinceEpoch(Today(), Qt::UTC).date();
  // Goes to the first of the month before adding one, so the length of the month plays no part: 31
  // January becomes 1 January, then 1 February. December runs into the next year.
  const QDate nextMonth = QDate(today.year(), today.month(), 1).addMonths(1);
  // One second before that gives the last second of the current month.
  return DateText(QDateTime(nextMonth, QTime(0, 0), Qt::UTC).toSecsSinceEpoch() - 1);
}

std::string MissionPicture(const Mission& mission) {
  // Without a badge, the category picks the picture, from 41 for daily to 44 for special missions.
  return PicturePath({Art::Badge, mission.badge ? mission.badge : 40 + mission.category, 128, 128});
}

Json MissionAward(int id) {
  const std::string name = Award(id)["name"];
  return {{"master_award_id", id}, {"award_name", name}, {"award_url", AwardPicture(id, name)}};
}

Json Describe(const Json& record, const Mission& mission, bool isLinked) {
  // A claimed mission keeps the link state of the moment it was paid, so linking an account later
  // does not change the reward shown. An unclaimed one has no time and takes the present state,
  // which previews the bonus.
  const Json claim = record["claims"].value(ClaimKey(mission), Json{{"time", ""}, {"linked", isLinked}});
  Json awards = Json::array();
  for (const int id : mission.awards) awards.push_back(MissionAward(id));
  // The time of clearing is stored by AnnounceClear. Missions cleared in a returning user's
  // made-up past have none and show today's date instead.
  const bool isClear = IsClear(record, mission);
  return {{"mission_id", mission.id},
          {"mission_type", mission.action.empty() ? -1 : 1},
          {"name", mission.name},
          {"description", Description(mission)},
          {"is_new", isClear && !IsClaimed(record, mission)},
          {"image", MissionPicture(mission)},
          {"reward", mission.points + (claim["linked"] ? kLinkBonus : 0)},
          {"group_id", mission.group},
          {"master_badge_id", mission.badge},
          {"badge_name", mission.badge ? Badge(mission.badge)["name"] : Json("")},
          {"badge_url", mission.badge ? Badge(mission.badge)["url"] : Json("")},
          {"award_pack_name",
           awards.empty() ? "" : Award(mission.awards.front())["name"].get<std::string>() + "の称号セット"},
          {"awards", awards},
          {"status",
           {{"is_clear", isClear},
            {"get_reward", IsClaimed(record, mission)},
            {"progress_now", Count(record, mission)},
            {"progress_max", mission.goal},
            {"get_time", claim["time"]},
            {"get_limit", ClaimLimit(mission)},
            {"achievement_time",
             isClear ? record.value("cleared", Json::object()).value(ClaimKey(mission), DateText(Today())) : ""},
            {"is_quov_linked", claim["linked"]}}}};
}

template <class Test>
Json DescribeAll(Call& call, const Json& record, Test test) {
  Json described = Json::array();
  for (const Mission& mission : kAll) {
    if (test(mission)) described.push_back(Describe(record, mission, IsLinked(call)));
  }
  return described;
}

Json Group(int id) {
  // Holds as many scenes as there are groups, each matched to its group by id - 1.
  const Art scenes[] = {Art::Space, Art::Portrait, Art::Landscape, Art::Mecha};
  return {
      {"id", id}, {"name", Pick(kGroups, id - 1)}, {"banner_url", PicturePath({Pick(scenes, id - 1), id, 480, 270})}};
}
Json Groups() { return Generate(std::size(kGroups), Group); }

Json MissionList(Call& call) {
  const Json& record = Record(call);
  const int category = call.Int("category");
  // Both reward counts cover their own category whichever one was asked for.
  return {{"missions", DescribeAll(call, record, [&](const Mission& mission) { return mission.category == category; })},
          {"monthly_reward_count", WaitingCount(record, kMonthly)},
          {"achievement_reward_count", WaitingCount(record, kAchievement)},
          {"user", call.User()},
          {"groups", Groups()},
          {"bonus_point", kLinkBonus}};
}

Json GroupList(Call& call) {
  const Json& record = Record(call);
  Json groups = Groups();
  for (Json& group : groups) {
    // Takes any test of a record and a mission, so the same count serves the cleared, the waiting
    // and, with a test that is always true, the whole group.
    const auto count = [&](auto test) {
      return CountMissions(
          [&](const Mission& mission) { return group["id"] == mission.group && test(record, mission); });
    };
    // Progress is in missions, not in actions. A returning user starts with 9 of the 12 in group 1
    // cleared, the goals from 1 to 100, and one reward waiting.
    group.update({{"progress_now", count(IsClear)},
                  {"progress_max", count([](auto&&...) { return true; })},
                  {"reward_count", count(IsWaiting)}});
  }
  return {{"groups", groups}, {"page", 1}, {"max", 1}};
}

Json Paged(const Json& missions, int page, int pageSize) {
  // A page below 1 is reported as 1.
  return {{"missions", PageOf(missions, page, pageSize)},
          {"page", std::max(page, 1)},
          {"max", PageCount(missions, pageSize)}};
}

Json GroupDetails(Call& call) {
  const int group = call.Int("group_id");
  const auto isMember = [group](const Mission& mission) { return mission.group == group; };
  // Group 1 has 12 missions and so needs a second page, whatever the switch for the log says.
  return Paged(DescribeAll(call, Record(call), isMember), call.Int("page"), kPageSize);
}

Json AchievementLog(Call& call) {
  const std::string displayId = call.Text("display_id", "");
  if (HasWithdrawn(displayId)) throw Refusal{kWithdrawn};
  // Any other user gets the same made-up past, whatever this caller has done. The copy is private
  // to this answer.
  const Json record = displayId.empty() ? Record(call) : PastRecord();
  Json log =
      DescribeAll(call, record, [&](const Mission& mission) { return mission.group && IsClaimed(record, mission); });
  // Newest claim first. The times are compared as text, so they must begin with the year. Claims
  // of the same time keep the order of kAll.
  std::ranges::stable_sort(log.get_ref<Json::array_t&>(), std::greater(),
                           [](const Json& entry) { return entry["status"]["get_time"].get<std::string>(); });
  Json result = Paged(log, call.Int("page", 1), Setting("achievements_per_page"));
  const Json groups = Setting("achievement_groups").get<bool>() ? Groups() : Json::array();
  // The number covers the whole log, not just the page sent.
  result.update({{"groups", groups}, {"clear_mission_num", log.size()}, {"bonus_point", kLinkBonus}});
  return result;
}

// {"point", "badges", "awards"}
Json Pay(Call& call, const Mission& mission) {
  // Read once, so that the points booked, the rank points and the answer agree.
  const int points = mission.points + (IsLinked(call) ? kLinkBonus : 0);
  // This entry is what ends IsWaiting and so prevents a second payment. It keeps the link state
  // for Describe to show the amount later.
  Record(call)["claims"][ClaimKey(mission)] = {{"time", DateText(Now())}, {"linked", IsLinked(call)}};
  BookPoints(call, mission.name, points);
  SetRankPoints(call.User(), call.User()["now_rank_point"].get<int>() + points);

  // Both lists are present even when the mission grants nothing.
  Json paid{{"point", points}, {"badges", Json::array()}, {"awards", Json::array()}};
  // The honour is taken by value, since its id is removed before it goes into the answer.
  const auto list = [&paid](const char* kind, Json honour) {
    honour.erase("id");
    paid[kind].push_back(honour);
  };
  if (mission.badge) {
    GrantBadge(call, mission.badge);
    list("badges", Badge(mission.badge));
  }
  for (const int id : mission.awards) {
    GrantAward(call, id);
    Json award = Award(id);
    // A badge brings its own "url", which Describe reads too, while that of an award is added
    // here.
    award["url"] = AwardPicture(id, award["name"]);
    list("awards", award);
  }
  return paid;
}

// `side` is "before" or "after". Only the answer to a single claim spells its keys in camel case.
Json RankKeys(const std::string& side, const Json& user, bool isCamelCase = false) {
  // The side "before" gives "before_rank_id", or "beforeRankId" in camel case.
  return {{side + (isCamelCase ? "RankId" : "_rank_id"), user["rank_id"]},
          {side + (isCamelCase ? "RankPoint" : "_rank_point"), user["now_rank_point"]},
          {side + (isCamelCase ? "RankName" : "_rank_name"), user["rank_name"]}};
}

Json Claim(Call& call) {
  const auto mission = std::ranges::find(kAll, call.Int("mission_id"), &Mission::id);
  // The check for the end must come first, as the others read the mission. A second claim of the
  // same mission fails at the last test, because Pay has recorded the first.
  if (mission == kAll.end() || mission->category != call.Int("category") || !IsWaiting(Record(call), *mission)) {
    throw Refusal{kNoReward};
  }
  // Must be taken before Pay raises the rank points, or both sides would show the same rank.
  Json reward = RankKeys("before", call.User(), true);
  reward.update(Pay(call, *mission));
  reward.update(RankKeys("after", call.User(), true));
  return {{"get_reward", reward}, {"get_point", reward["point"]}};
}

Json ClaimAll(Call& call) {
  // Taken once, so the two ranks in the answer span all payments together.
  Json result = RankKeys("before", call.User());
  for (const Mission& mission : kAll) {
    // The record is fetched anew for each mission, as Pay changes it along the way.
    if (!IsWaiting(Record(call), mission)) continue;
    Json paid = Pay(call, mission);
    // Described after the payment, so that the status already shows the reward as claimed and its
    // time.
    const Json described = Describe(Record(call), mission, IsLinked(call));
    paid.update({{"mission_id", mission.id},
                 {"category", mission.category},
                 {"mission_type", described["mission_type"]},
                 {"name", mission.name},
                 {"is_new", false},
                 {"image", described["image"]},
                 {"status", described["status"]}});
    result["get_point"] = result.value("get_point", 0) + paid["point"].get<int>();
    result["missions"].push_back(paid);
  }
  // The key appears with the first payment, so its absence means that nothing was waiting.
  if (!result.contains("missions")) throw Refusal{kNoReward};
  result.update(RankKeys("after", call.User()));
  return result;
}

void AnnounceClear(Call& call, const Mission& mission) {
  // Kept under the claim key, so a daily mission has a time for each day it was cleared. The first
  // write creates "cleared".
  Record(call)["cleared"][ClaimKey(mission)] = DateText(Now());
  Json clear{{"mission_id", mission.id},
             {"mission_category", mission.category},
             {"reward_item_id", kPointItem},
             {"reward_item_num", mission.points + (IsLinked(call) ? kLinkBonus : 0)},
             {"is_instant", mission.isInstant}};
  // A reward that waits to be claimed has moved no rank yet.
  clear.update(RankKeys("before", call.User()));
  // The payment has to fall between the two ranks, which therefore differ only for an instant
  // reward.
  clear["get_point"] = mission.isInstant ? Pay(call, mission)["point"] : Json(0);
  clear.update(RankKeys("after", call.User()));
  // The switch hides the news alone; the time is stored and an instant reward paid either way.
  if (Setting("mission_news")) call.envelope["clear_missions"].push_back(clear);
}

void CountAction(Call& call, const std::string& action) {
  if (!call.account || CountMissions([&](const Mission& mission) { return mission.action == action; }) == 0) return;
  // A copy, not a reference: it must keep the old counts while the loop below raises the stored
  // ones.
  const Json before = Record(call);
  // Special missions need no turn of their own, as their empty period gives them the same key as
  // achievements.
  for (const Category category : {kDaily, kMonthly, kAchievement}) {
    const std::string key = CountKey(category, action);
    Record(call)["counts"][key] = before["counts"].value(key, 0) + 1;
  }
  for (const Mission& mission : kAll) {
    // Reports only the step that reaches the goal: going from 74 to 75 articles announces that
    // mission, going from 75 to 76 does not. One claimed beforehand is passed over.
    if (!IsClear(before, mission) && IsWaiting(Record(call), mission)) AnnounceClear(call, mission);
  }
}

bool HasRewardNews(Call& call) {
  // With the switch off, the user's record is not looked at.
  if (!Setting("mission_news")) return false;
  const Json& record = Record(call);
  return CountMissions([&](const Mission& mission) { return IsWaiting(record, mission); }) > 0;
}

// The profile's lists name the mission that grants each badge and award.
void NameSources(Json& result, bool ofBadges) {
  for (const Mission& mission : kAll) {
    if (ofBadges ? mission.badge == 0 : mission.awards.empty()) continue;
    Json source{{"id", mission.id}, {"name", mission.name}, {"description", Description(mission)}};
    // A badge has a single id and names its group, while awards come as a list.
    source.update(ofBadges ? Json{{"master_badge_id", mission.badge}, {"master_site_group_id", mission.group}}
                           : Json{{"master_award_ids", mission.awards}});
    result["missions"].push_back(source);
  }
  if (ofBadges) result["groups"] = Groups();
}

const Feature kMissions([] {
  // Whether answers tell of cleared missions and waiting rewards. The driver starts with it off, since the award banner
  // would cover what a journey wants to tap.
  Switch("mission_news", true);
  // Has every answer tell of a reward that waits.
  Switch("mission_reward", false);
  // Read only by the achievement log.
  Switch("achievements_per_page", kPageSize);
  // Whether the achievement log names the groups of its missions.
  Switch("achievement_groups", true);
  OnAction(CountAction);
  Amend("*", [](Call& call, Json&) {
    // The forcing switch works even while "mission_news" is off.
    call.envelope["is_mission_reward"] = Setting("mission_reward").get<bool>() || HasRewardNews(call);
  });
  Api("/homes/missions", MissionList);
  Api("/homes/getMissionReward", Claim);
  Api("/homes/getMissionRewardsAll", ClaimAll);
  Api("/users/getGroupAchievements", GroupList);
  Api("/users/getGroupAchievementDetails", GroupDetails);
  Api("/users/getAchievementLogs", AchievementLog);
  Amend("/users/getBadges", [](Call&, Json& result) { NameSources(result, true); });
  Amend("/users/getAwards", [](Call&, Json& result) { NameSources(result, false); });
});

}  // namespace
}  // namespace korvel::standin
