/*
 * Answers the app's requests about check-in spots and their souvenirs from a fixed table of spots
 * and a prepared history. Holding gives one record per user and spot, filled from that history on
 * first use; CheckIn changes it, and SpotRecord and SouvenirRecord turn it into answers. The lists
 * for areas and seasons are filters over the same table, so a spot's kind decides where it
 * appears. The souvenir log is stored apart from the records. CheckIn has to update the record
 * before it adds to the log, because the log entry takes its numbers from there.
 */
#include <algorithm>

#include "standin/articles.h"
#include "standin/spots.h"

namespace korvel::standin {
namespace {

using enum SpotKind;

constexpr int kRadius = 150;
constexpr int kPresentsPerCheckIn = 2;
// A ceiling on the stock, not on check-ins: with 5 held, a further check-in still counts but
// grants nothing.
constexpr int kMaxPresents = 5;
// The server's clock shows Japan's time.
constexpr Time kZoneOffset = 9 * kHour;

// Home lists the areas by rising id, since a map is sorted by key. Each area id used in kSpots has
// to be here, or kAreas.at in LimitedAreaDetail throws.
const std::map<int, std::string> kAreas{{1, "北海道・東北"}, {2, "関東"},       {3, "中部"}, {4, "近畿"},
                                        {5, "中国・四国"},   {6, "九州・沖縄"}, {9, "全国"}};

// The simulated phone stands at the first unless it is moved. The second and third overlap.
const Spot kSpots[] = {{1, "星環ミュージアム", 2, 13, "東京都", 35.6812, 139.7671, New},
                       {2, "汐見台ドック", 2, 13, "東京都", 35.6300, 139.7760},
                       {3, "第七格納庫カフェ", 2, 13, "東京都", 35.6304, 139.7764},
                       {4, "コルヴェルベース青葉", 2, 14, "神奈川県", 35.5500, 139.5400, TwoGates},
                       {5, "天穹ホール", 2, 12, "千葉県", 35.6480, 140.0340, Maintenance},
                       {6, "月ノ浦展望公園", 1, 4, "宮城県", 38.3700, 141.4300},
                       {7, "白樺宇宙港", 1, 1, "北海道", 43.0680, 141.3500},
                       {8, "雪原テストフィールド", 1, 1, "北海道", 43.7700, 142.3600},
                       {9, "灯台守シアター", 3, 22, "静岡県", 34.9710, 138.3890},
                       {10, "機巧ファクトリー", 3, 23, "愛知県", 35.1700, 136.8810},
                       {11, "流星ターミナル", 4, 27, "大阪府", 34.7020, 135.4950},
                       {12, "古都の整備工房", 4, 26, "京都府", 34.9850, 135.7580},
                       {13, "港町パイロット食堂 R&D", 4, 28, "兵庫県", 34.6900, 135.1950, New},
                       {14, "瀬戸内フライトデッキ", 5, 34, "広島県", 34.3970, 132.4750},
                       {15, "うずしお観測所", 5, 36, "徳島県", 34.2360, 134.6400},
                       {16, "南十字星ベース", 6, 40, "福岡県", 33.5900, 130.4200},
                       {17, "珊瑚礁マリンドック", 6, 47, "沖縄県", 26.2120, 127.6790},
                       {18, "コルヴェル移動ショップ", 9, 48, "全国", 36.6430, 138.1880},
                       {19, "初夏の設定画展", 2, 13, "東京都", 35.7290, 139.7190, Limited},
                       {20, "コルヴェル博 なにわ会場", 4, 27, "大阪府", 34.6380, 135.4190, Limited},
                       {21, "全国キャラバン2025", 9, 48, "全国", 36.5780, 136.6480, Limited},
                       {22, "雪像ロボットまつり", 1, 1, "北海道", 43.0600, 141.3470, Expired},
                       {23, "春の全国上映会", 9, 48, "全国", 35.6900, 139.7000, Expired},
                       {24, "旧・青葉模型館", 2, 14, "神奈川県", 35.4650, 139.6220, Closed},
                       {25, "天神ポップアップ基地", 6, 40, "福岡県", 33.5910, 130.3980, Closed}};

// The state of one spot before the user's first request. Holding copies the numbers into the
// user's record and PastLogs unfolds the same row into dated log entries, so the two agree.
struct Past {
  int spotId;
  int checkIns;
  int visitor;
  int presents;
  int received;
};

// Among them a full stock (3) and souvenirs that were only received (7, 16).
constexpr Past kHistory[] = {{3, 4, 100, 5, 0}, {4, 2, 111, 3, 1}, {5, 1, 58, 1, 0},   {6, 2, 240, 4, 0},
                             {7, 0, 0, 0, 2},   {9, 3, 17, 2, 1},  {10, 1, 902, 2, 0}, {11, 2, 1355, 1, 0},
                             {16, 0, 0, 0, 1},  {20, 1, 76, 2, 0}, {22, 1, 431, 0, 0}, {24, 2, 9, 1, 0}};

// New, TwoGates and Maintenance spots count as lasting. A Limited spot is neither lasting nor
// over, which is what gives it a group of its own in SpotRecord.
bool IsLasting(const Spot& spot) { return spot.kind != Limited && spot.kind != Expired && spot.kind != Closed; }
bool IsOver(const Spot& spot) { return spot.kind == Expired || spot.kind == Closed; }

// A spot without a row gets zeros under its own id, and so does any spot while souvenir_history is
// off.
Past PastOf(const Spot& spot) {
  const Past* past = std::ranges::find(kHistory, spot.id, &Past::spotId);
  return past != std::end(kHistory) && Setting("souvenir_history") ? *past : Past{spot.id, 0, 0, 0, 0};
}

// `before` counts back from the latest.
Time PastVisit(const Spot& spot, int before) {
  // Spot 3 was last visited 3 days ago at 13:21 and the time before that 12 days ago. The 60 extra
  // days move visits to spots that are over into their past season: spot 22 lands 82 days ago,
  // between the days -110 and -70 that SpotRecord gives it.
  return Today() - (spot.id + (IsOver(spot) ? 60 : 0) + before * 9) * kDay + 13 * kHour + spot.id * 7 * kMinute;
}

std::string SouvenirImage(const Spot& spot) { return PicturePath({Art::Badge, spot.id, 400, 400}); }
std::string SouvenirName(const Spot& spot) { return Fill("{}の記念メダル", Machine(spot.id).text); }
std::string ShareText(const Spot& spot) { return Fill("「{}」でおみやげチェックイン！\n#コルヴェル", spot.name); }

Json LogRecord(SouvenirLogType type, const Spot& spot, Time time, int visitor, int count,
               const std::string& friendName) {
  return {{"date", DateText(time, "yyyy/MM/dd HH:mm")},
          {"type", static_cast<int>(type)},
          {"description", spot.name},
          {"image", SouvenirImage(spot)},
          {"checkin_id", spot.id},
          {"visitor_num", visitor},
          {"checkin_count", count},
          {"friend_name", friendName}};
}

// The enumerators are brought in here and not for the whole namespace, where CheckIn would clash
// with the function of that name below.
Json PastLogs() {
  using enum SouvenirLogType;
  Json logs = Json::array();
  for (const Spot& spot : kSpots) {
    const Past past = PastOf(spot);
    const std::string other = OtherUsers()[spot.id % 6]["name"];
    for (int before = 0; before < past.checkIns; ++before) {
      // The latest visit carries the highest count: for spot 3 the entries read 4, 3, 2, 1 going
      // back in time.
      logs.push_back(LogRecord(CheckIn, spot, PastVisit(spot, before), past.visitor, past.checkIns - before, ""));
    }
    for (int before = 0; before < past.received; ++before) {
      logs.push_back(LogRecord(Received, spot, PastVisit(spot, before) + 3 * kHour, 0, 0, other));
    }
    // Dated an hour after the last visit but one, so it needs at least two check-ins.
    if (past.checkIns > 1) logs.push_back(LogRecord(Sent, spot, PastVisit(spot, 1) + kHour, 0, 0, other));
  }
  // Newest first. Comparing the dates as text works because year, month, day, hour and minute
  // follow each other at a fixed width.
  std::sort(logs.begin(), logs.end(), [](const Json& a, const Json& b) { return a["date"] > b["date"]; });
  return logs;
}

Json Locations(const Spot& spot) {
  // Gates count from 1, so spot 4 has the circles 41 and 42 and the others have one ending in 1.
  // The first gate lies at the spot's own position, the second 0.003 degrees (about 330 metres)
  // further north. The ids stay unique as long as a spot has fewer than ten gates.
  return Generate(spot.kind == TwoGates ? 2 : 1, [&spot](int gate) -> Json {
    return {{"geo_area_id", spot.id * 10 + gate},
            {"latitude", spot.latitude + (gate - 1) * 0.003},
            {"longitude", spot.longitude}};
  });
}

std::string LocationTable() {
  std::string table = "id,tag,latitude,longitude,radius,geo_area_id\n";
  for (const Spot& spot : kSpots) {
    // A spot under maintenance stays in the table, although CheckIn refuses it.
    if (IsOver(spot)) continue;
    for (const Json& circle : Locations(spot)) {
      // The name is written without quotes, so a comma in a spot's name would shift the columns
      // after it.
      table += Fill("{},{},{},{},{},{}\n", spot.id, spot.name, circle["latitude"], circle["longitude"], kRadius,
                    circle["geo_area_id"]);
    }
  }
  return table;
}

Json SpotRecords(const Call& call, const std::function<bool(const Spot&)>& accepts) {
  Json records = Json::array();
  for (const Spot& spot : kSpots) {
    if (accepts(spot)) records.push_back(SpotRecord(call, spot));
  }
  return records;
}

Json AreaSpots(const Call& call, int areaId) {
  return SpotRecords(call, [areaId](const Spot& spot) { return spot.areaId == areaId && IsLasting(spot); });
}

// A checkin_time of 0 means that the user was never there. Spots whose souvenir was only received
// from a friend are therefore not counted.
auto ClearCount(const Json& records) {
  return std::ranges::count_if(records, [](const Json& record) { return record["checkin_time"] > 0; });
}

Json Banners() {
  if (Setting("check_in_banner_type") == 0) return Json::array();
  return Json::array({{{"id", 1},
                       {"start", DateText(Today() - 7 * kDay)},
                       {"end", DateText(Today() + 30 * kDay)},
                       {"img", PicturePath({Art::Banner, 4, 1029, 240, "初夏のおみやげラリー開催中"})},
                       {"type", Setting("check_in_banner_type")},
                       {"link", Setting("check_in_banner_link")}}});
}

Json Home(Call& call) {
  Json areas = Json::array();
  for (const auto& [id, name] : kAreas) {
    const Json spots = AreaSpots(call, id);
    Json missions = Json::array();
    for (const Json& spot : spots) {
      missions.push_back(
          {{"id", spot["check_in_id"]}, {"is_new", spot["is_new"]}, {"checkin_time", spot["checkin_time"]}});
    }
    areas.push_back({{"id", id}, {"name", name}, {"missions", missions}, {"clear_count", ClearCount(spots)}});
  }
  // is_memory needs a check-in at a spot that is over, as the history has for 22 and 24. The
  // limited_spots switch changes just the flag; LimitedAreaDetail does not look at it.
  return {{"areas", areas},
          {"is_limited", Setting("limited_spots")},
          {"is_memory", ClearCount(SpotRecords(call, IsOver)) > 0},
          {"pop_ups", Banners()}};
}

Json AreaDetail(Call& call) {
  const Json spots = AreaSpots(call, call.Int("area_id"));
  return {{"checkIns", spots}, {"clear_count", ClearCount(spots)}};
}

// The limited spots of this season form one group; those of past seasons, another.
Json LimitedGroup(bool isActive) {
  // Days from today. They repeat the periods that SpotRecord sets for Limited and Expired spots,
  // so change both together.
  const int first = isActive ? -30 : -110;
  const int last = isActive ? 28 : -70;
  return {{"start_date", DateText(Today() + first * kDay + 10 * kHour)},
          {"end_date", DateText(Today() + last * kDay + 18 * kHour)},
          {"name", isActive ? "初夏のコルヴェル博" : "過去の期間限定スポット"},
          {"detail", isActive ? "期間中だけ現れる特別会場で、限定のおみやげを集めましょう。"
                              : "これまでに開かれた期間限定スポットです。"},
          {"img", PicturePath({Art::Banner, isActive ? 19 : 22, 1029, 240,
                               isActive ? "初夏のコルヴェル博" : "思い出のスポット"})}};
}

Json LimitedAreaDetail(Call& call) {
  const bool isActive = call.Int("is_active") != 0;
  const Json spots =
      SpotRecords(call, [isActive](const Spot& spot) { return isActive ? spot.kind == Limited : IsOver(spot); });
  Json areas = Json::array();
  for (const Spot& spot : kSpots) {
    const bool shown = std::ranges::any_of(spots, [&](const Json& record) { return record["check_in_id"] == spot.id; });
    // Each area is added once, at its first shown spot. The active season gives 2, 4, 9 and the
    // past ones 1, 9, 2, 6, so the order is that of the table and not of the ids.
    if (shown && !FindBy(areas, "id", spot.areaId))
      areas.push_back({{"id", spot.areaId}, {"name", kAreas.at(spot.areaId)}});
  }
  return {{"checkIns", spots}, {"groups", Json::array({LimitedGroup(isActive)})}, {"areas", areas}};
}

// Under `missing_entries` the first area's spot is missing (null), in its place.
Json SpotsByTag(Call& call) {
  Json records = Json::array();
  for (const std::string& tag : call.Texts("geo_area_names")) {
    const Spot* spot = std::ranges::find(kSpots, tag, &Spot::name);
    // Unknown tags leave no gap. Under `missing_entries` the null thus replaces the first tag that
    // names a spot, even if unknown ones come before it.
    if (spot == std::end(kSpots)) continue;
    records.push_back(records.empty() && Setting("missing_entries") ? Json() : SpotRecord(call, *spot));
  }
  return {{"checkIns", records}};
}

// Each circle counts once a day, so a spot with two gates allows two check-ins. The request must
// name both the spot's tag and one of its own circles. A refusal comes before any present, count
// or log entry is written.
Json CheckIn(Call& call) {
  const Spot& spot = FindSpot(call.Int("checkin_id"));
  const int circle = call.Int("geo_area_id");
  const bool isThere =
      Contains(call.Texts("geo_area_tag_names"), spot.name) && FindBy(Locations(spot), "geo_area_id", circle);
  Json& mine = Holding(call, spot);
  // Times are stored nine hours behind the server's clock, so the start of today is shifted
  // likewise. A check-in at 08:00 is kept as 23:00 of the day before, which is later than the
  // limit of 15:00, and its circle stays used. Without the shift it would fall before midnight and
  // the circle could be used again the same day. This has to run before the test for a used
  // circle.
  if (mine["checkin_time"] < Today() - kZoneOffset) mine["geo_area_ids"] = Json::array();
  if (!isThere || IsOver(spot) || spot.kind == Maintenance || Contains(mine["geo_area_ids"], circle)) {
    throw Refusal{100};
  }

  const int held = mine["present_num"];
  // With 3 held this grants 2, with 4 only 1, with 5 none.
  const int granted = std::clamp(kMaxPresents - held, 0, kPresentsPerCheckIn);
  mine["present_num"] = held + granted;
  mine["checkin_time"] = Now() - kZoneOffset;
  mine["geo_area_ids"].push_back(circle);
  mine["checkin_count"] = mine["checkin_count"].get<int>() + 1;
  // Given at the first check-in and kept from then on. Spot 1 gives 1237; spot 7, whose souvenirs
  // were only received, still has 0 and gets 1459.
  if (mine["visitor_num"] == 0) mine["visitor_num"] = 1200 + spot.id * 37;
  // Reads visitor_num and checkin_count back from the record, so both must be final by now.
  AddSouvenirLog(call, SouvenirLogType::CheckIn, spot);
  call.Report("check_in");
  return {{"get_present_num", granted},
          {"share_url", Url("/web/map")},
          {"share_text", ShareText(spot)},
          {"campaign_marquee", spot.kind == New ? "シェアして限定壁紙を当てよう！" : ""}};
}

const Feature kCheckIns([] {
  Switch("souvenir_history", true);
  Switch("limited_spots", true);
  // Type 0 leaves the banner out.
  Switch("check_in_banner_type", 8);
  Switch("check_in_banner_link", std::to_string(kFirstArticleId));

  ProvideLocationMaster(LocationTable);
  Content("LocationMaster", LocationTable);
  Api("/checkIns/home", Home);
  Api("/checkIns/areaDetail", AreaDetail);
  Api("/checkIns/limitedAreaDetail", LimitedAreaDetail);
  Api("/checkIns/getDetails", SpotsByTag);
  Api("/checkIns/getDetail",
      [](Call& call) -> Json { return {{"checkIn", SpotRecord(call, FindSpot(call.Int("checkin_id")))}}; });
  Api("/checkIns/execute", CheckIn);
  Api("/souvenirs/getDetail",
      [](Call& call) -> Json { return {{"souvenir", SouvenirRecord(call, FindSpot(call.Int("souvenir_id")))}}; });
  Route("/web/map", [](Call& call) {
    // The id only picks a picture: my_map_url passes a spot's id, prefecture_my_map_url a
    // prefecture's, and the share_url of CheckIn none.
    const std::string map = PictureUrl({Art::Map, call.Int("id", 0), 750, 750});
    return Html(Layout("スポットの地図", Fill("<img class=\"hero\" src=\"{}\" alt=\"地図\">", map)));
  });
});

}  // namespace

std::span<const Spot> Spots() { return kSpots; }

// An unknown id ends the request with a refusal, so callers need no check. The reference points
// into the constant table and stays valid.
const Spot& FindSpot(int id) {
  const Spot* spot = std::ranges::find(kSpots, id, &Spot::id);
  if (spot == std::end(kSpots)) throw Refusal{100};
  return *spot;
}

Json SpotRecord(const Call& call, const Spot& spot) {
  const Json& mine = Holding(call, spot);
  std::string circles;
  // The record holds the circles as an array, but the app gets them as one text, such as "41,42".
  for (const Json& id : mine["geo_area_ids"]) circles += (circles.empty() ? "" : ",") + id.dump();
  Json record = {
      {"check_in_id", spot.id},
      {"prefecture_id", spot.prefectureId},
      {"prefecture_name", spot.prefecture},
      {"prefecture_my_map_url", spot.prefectureId == 48 ? "" : Url(Fill("/web/map?id={}", spot.prefectureId))},
      {"name", spot.name},
      {"detail",
       Fill("『{}』の世界を体感できるスポットです。{}の大型模型や、ここでしか見られない資料を展示しています。",
            Work(spot.id).text, Machine(spot.id).text)},
      {"img", PicturePath({spot.id % 2 ? Art::City : Art::Landscape, spot.id, 960, 540})},
      {"share_text", ShareText(spot)},
      {"share_url", Url(Fill("/web/map?id={}", spot.id))},
      {"group_id", IsLasting(spot)        ? 0
                   : spot.kind == Limited ? 1
                                          : 2},
      {"start_date", ""},
      {"end_date", ""},
      {"maintenance_start_date", ""},
      {"maintenance_end_date", ""},
      {"locations", Locations(spot)},
      // Without one, the app makes the map's address from the position.
      {"my_map_url", spot.id == 13 ? "" : Url(Fill("/web/map?id={}", spot.id))},
      {"souvenir_id", spot.id},
      {"souvenir_detail", Fill("{}\n{}でしか手に入りません。", SouvenirName(spot), spot.name)},
      {"souvenir_img", SouvenirImage(spot)},
      {"geo_area_ids", circles},
      {"is_new", spot.kind == New && mine["checkin_time"] == 0},
      {"get_present_num", kPresentsPerCheckIn},
      {"max_present_num", kMaxPresents}};
  // These four go out under the names they have in the record; checkin_count stays internal.
  for (const char* key : {"checkin_time", "visitor_num", "present_num", "receive_num"}) record[key] = mine[key];

  // Replaces the empty dates set above, from 10:00 on the first day to 18:00 on the last. Kinds
  // without a call below keep the empty texts.
  const auto setPeriod = [&record](const std::string& prefix, int firstDay, int lastDay) {
    record[prefix + "start_date"] = DateText(Today() + firstDay * kDay + 10 * kHour);
    record[prefix + "end_date"] = DateText(Today() + lastDay * kDay + 18 * kHour);
  };
  if (spot.kind == Maintenance) setPeriod("maintenance_", -2, 12);
  if (spot.kind == Limited) setPeriod("", -30, 28);
  if (spot.kind == Expired) setPeriod("", -110, -70);
  return record;
}

// A souvenir is had if it was earned or received, but is one's own only after a check-in: spot 7
// starts with is_have true and is_mine false.
Json SouvenirRecord(const Call& call, const Spot& spot) {
  const Json& mine = Holding(call, spot);
  return {{"souvenir_id", spot.id},
          {"name", SouvenirName(spot)},
          {"img", SouvenirImage(spot)},
          {"is_have", mine["checkin_time"] > 0 || mine["receive_num"] > 0},
          {"is_mine", mine["checkin_time"] > 0},
          {"present_num", mine["present_num"]},
          {"receive_num", mine["receive_num"]},
          {"prefecture_name", spot.prefecture},
          {"institution_name", spot.name}};
}

// Even a mere read creates the record, so souvenir_history takes effect when a spot is first
// touched and not later. The reference is to the stored record, and changes through it are kept.
Json& Holding(const Call& call, const Spot& spot) {
  Json& mine = call.Mine("spots", Json::object())[std::to_string(spot.id)];
  if (mine.is_null()) {
    const Past past = PastOf(spot);
    mine = {{"checkin_time", past.checkIns > 0 ? PastVisit(spot, 0) - kZoneOffset : 0},
            {"geo_area_ids", Json::array()},
            {"checkin_count", past.checkIns},
            {"visitor_num", past.visitor},
            {"present_num", past.presents},
            {"receive_num", past.received}};
  }
  return mine;
}

Json& SouvenirLogs(const Call& call) { return call.Mine("souvenir_logs", PastLogs()); }

// Inserting at the front keeps the order, newest first, that PastLogs sets up.
void AddSouvenirLog(const Call& call, SouvenirLogType type, const Spot& spot, const std::string& friendName) {
  const Json& mine = Holding(call, spot);
  Json& logs = SouvenirLogs(call);
  logs.insert(logs.begin(), LogRecord(type, spot, Now(), mine["visitor_num"], mine["checkin_count"], friendName));
}

}  // namespace korvel::standin
