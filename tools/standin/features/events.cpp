// Events, their tickets, and the user's applications. Group n of event e has the id 100e + n, and performance k of
// group g the id 10g + k.
#include <algorithm>

#include "standin/world.h"

namespace korvel::standin {
namespace {

// Codes carried by a thrown Refusal. Code 100 covers an unknown event id, a bad seat count, a user
// without links and a cancellation that finds nothing to cancel.
constexpr int kInvalid = 100;
constexpr int kAlreadyApplied = 122;
constexpr int kTimeOver = 123;
constexpr int kEventsPerPage = 5;
constexpr int kPerformances = 2;
// The group record announces this as its max and Execute checks against it, so the two cannot
// disagree.
constexpr int kMostSeats = 4;

// The numbers go out as application_status: -1 unknown, 0 undecided, 1 won, 2 lost. Changing the
// order changes the answers.
enum Status { kUnknown = -1, kUndecided, kWon, kLost };
// Compared with the request's type, so 0 asks for owned tickets, 1 for used ones and 2 for the
// applications.
enum List { kOwned, kUsed, kApplied };

struct Event {
  std::string name;
  std::string overview;
  Art art;
  // One group is one day of shows. Ids leave two digits for the group, so 99 is the limit; 0 is an
  // event whose days are not yet known, and its detail has empty lists.
  int groups;
  // Of its first show, from today.
  int firstDay;
  // In yen for one seat, with 0 for a free event. Groups whose number is a multiple of five are
  // free whatever stands here.
  int price;
};

// The position gives the id, starting from 1. The constants below and the sample applications name
// events by that id, so a new event belongs at the end.
const Event kEvents[] = {
    {"全国ファンミーティング", "キャストとスタッフが全国をめぐるトーク＆ライブ。会場限定の新作映像も上映します。",
     Art::Space, 38, 20, 3500},
    {"劇場版 先行上映会", "公開にさきがけて本編を上映。上映後には監督の舞台あいさつを予定しています。", Art::Mecha, 5,
     14, 2000},
    {"設定画でたどる コルヴェル展", "初公開を含む設定画200点と、実物大コックピットを展示します。", Art::City, 4, 12,
     1500},
    {"春のプラモデル体験教室", "はじめての方も手ぶらで参加できる、組み立てと塗装の体験教室です。", Art::Landscape, 5,
     -40, 0},
    {"シンフォニックコンサート", "シリーズの名曲を、フルオーケストラの生演奏と映像でお届けします。", Art::Portrait, 3,
     45, 7800},
    {"格納庫バックヤード見学会", "ふだんは入れない整備区画を、ガイドと一緒に歩く見学ツアーです。", Art::Mecha, 2, 30,
     0},
    {"星空ナイトシアター", "屋外の大スクリーンで、テレビシリーズの傑作選を楽しむ一夜です。", Art::Space, 2, 55, 1200},
    {"冬のファン感謝祭", "今年も開催が決定しました。くわしい内容は続報をお待ちください。", Art::City, 0, 180, 0}};

// The tour has a closed and a coming sale; the exhibition has no common doors-open time; the class is over.
constexpr int kTour = 1;
// Group 103 would play in 22 days and sell for two more weeks; this constant moves the end of its
// sale to before yesterday began.
constexpr int kClosedGroup = 103;
// Group 104 plays in 23 days, and its sale opens at 10:00 three days from today.
constexpr int kComingGroup = 104;
constexpr int kExhibition = 3;
constexpr int kPastClass = 4;

// Turns an id that starts at 1 into an index. Group and ticket ids come here after division, so
// ticket 99011 asks for event 99 and is refused.
const Event& EventOf(int id) {
  if (id < 1 || id > std::ssize(kEvents)) throw Refusal{kInvalid};
  return kEvents[id - 1];
}

// As 100e is even, the parity is that of the group's number within its event: 502 is a lottery,
// 501 is first come, first served.
bool IsLottery(int group) { return group % 2 == 0; }
// Groups play on consecutive days. For 103 that is 20 + 3 - 1 = 22 days from today.
Time ShowDay(int group) { return Today() + (EventOf(group / 100).firstDay + group % 100 - 1) * kDay; }
// The earlier of two days wins, so that a sale opens at least 20 days before its show. Group 401
// played 40 days ago: a start 21 days ago would fall after the end of its sale, so it becomes 60
// days ago.
Time SaleStart(int group) {
  return std::min(Today() + (group == kComingGroup ? 3 : -21) * kDay, ShowDay(group) - 20 * kDay) + 10 * kHour;
}
// The minute taken off gives 23:59 of the day before. Group 101 plays in 20 days, so its sale ends
// at 23:59 in 12 days.
Time SaleEnd(int group) { return (group == kClosedGroup ? Today() - kDay : ShowDay(group) - 7 * kDay) - kMinute; }
// Performance 1 starts at 13:00 and the other at 18:00. Ticket 5021 belongs to group 502, which
// plays in 46 days, at 13:00.
Time Curtain(int ticket) { return ShowDay(ticket / 10) + (ticket % 10 == 1 ? 13 : 18) * kHour; }

Json EventRecord(int id) {
  const Event& event = EventOf(id);
  const Time first = Today() + event.firstDay * kDay;
  // Without the max, an event with no groups would end a day before it starts.
  const Time last = first + std::max(event.groups - 1, 0) * kDay;
  const std::string entry = "入場時にチケット画面をご提示ください。";
  const std::string rules =
      "\n・チケットの譲渡、転売はできません。\n・未就学のお子さまは入場できません。\n・会場内での撮影、録音はご遠慮くだ"
      "さい。\n"
      "・出演者や内容は、予告なく変更になる場合があります。\n・中止の場合を除き、払い戻しはいたしません。";
  // The end date is the midnight after the last day, while the displayed text names the last day
  // itself and drops the range when there is just one day.
  return {
      {"id", id},
      {"name", event.name},
      {"start_date", DateText(first)},
      {"end_date", DateText(last + kDay)},
      {"img_url", PicturePath({event.art, 70 + id, 960, 540})},
      {"overview", event.overview},
      {"detail", id % 2 ? Fill("{}\n\n{}\n\n{}", event.overview, Paragraph(id), Paragraph(id + 1)) : event.overview},
      {"date_text", DateText(first, "yyyy年M月d日") + (last > first ? DateText(last, "～M月d日") : "")},
      {"vendor", "コルヴェル イベント事務局"},
      {"others", id == kTour ? "全席指定。来場者全員に記念ステッカーをプレゼントします。" : "雨天決行"},
      {"official_site", Url("/web/official")},
      {"notice", id == kTour ? entry + rules : entry}};
}

// A venue shares the id of its group, so there is one for each show day, and its details are
// computed from that id. Group 502 gets 300 + 5 * 150 = 1050 seats.
Json VenueRecord(int group) {
  return {{"id", group},
          {"name", Place(group).text},
          {"detail", Fill("汐見台市 港町{}丁目{}-1", group % 5 + 1, group % 9 + 1)},
          {"location_url", Url(Fill("/web/map?id={}", group))},
          {"capacity", 300 + group % 7 * 150}};
}

// Here start_date and end_date bound the sale, while the ticket_ dates bound the day of the show.
// The can_application flag uses the same window as Execute, open at the start and closed from the
// end on, so the flag and the refusal agree.
Json GroupRecord(int id) {
  const int number = id % 100;
  return {
      {"id", id},
      {"master_event_id", id / 100},
      {"name", Fill(id / 100 == kTour ? "第{}公演" : "{}日目", number)},
      {"detail", "昼の部 13:00／夜の部 18:00"},
      {"start_date", DateText(SaleStart(id))},
      {"end_date", DateText(SaleEnd(id))},
      {"ticket_start_date", DateText(ShowDay(id))},
      {"ticket_end_date", DateText(ShowDay(id) + kDay - kMinute)},
      {"announcement_date", IsLottery(id) ? DateText(ShowDay(id) - 5 * kDay, "yyyy年M月d日 15:00ごろ") : ""},
      {"master_venue_id", id},
      {"paid_type", number % 5 == 0 ? 0 : 1},
      {"reserve_type", IsLottery(id) ? 1 : 0},
      {"price", number % 5 == 0 ? 0 : EventOf(id / 100).price},
      {"max", kMostSeats},
      {"img_url", PicturePath({EventOf(id / 100).art, 70 + id / 100, 480, 270, Fill("第{}回", number)})},
      {"can_application", SaleStart(id) <= Now() && Now() < SaleEnd(id)},
      {"notice", IsLottery(id) ? "お申し込みは、同じ回につきお一人さま1回までです。当選後の変更はできません。" : ""}};
}

// The answers differ in what they call the group's id.
Json TicketRecord(int id, const std::string& groupKey) {
  // Ticket 5021 is performance 1 of group 502 of event 5: dividing by 1000 gives the event, by 10
  // the group.
  const int event = id / 1000;
  return {{"id", id},
          {groupKey, id / 10},
          {"name", Fill("{} {}", EventOf(event).name, id % 10 == 1 ? "昼の部" : "夜の部")},
          {"detail", event == kTour ? "全席指定・記念ステッカー付き" : ""},
          {"notice", "開演の10分前までにお越しください。同行の方は、そろってご入場ください。"},
          {"img_url", PicturePath({EventOf(event).art, 70 + event, 300, 300})},
          {"start_date", DateText(ShowDay(id / 10))},
          {"enter_date", event == kExhibition ? "" : DateText(Curtain(id) - kHour)},
          {"play_date", DateText(Curtain(id))},
          {"end_date", DateText(Curtain(id) + 150 * kMinute)}};
}

// What is saved of an application.
Json Application(int ticket, int seats, Status status, Time applied, bool enabled = true) {
  // The remainder is at most 899980, so the number after the dash keeps six digits, from 100000 to
  // 999980. A cancelled application stays in the list with enabled set to false.
  return {{"ticket_id", Fill("T{}-{}", ticket, 100000 + applied % 899981)},
          {"master_ticket_id", ticket},
          {"num", seats},
          {"application_status", status},
          {"application_date", DateText(applied)},
          {"enabled", enabled}};
}

// The latest first.
Json SampleApplications() {
  // The days also count as minutes, so ago(2) is 19:02 two days ago and the samples have distinct
  // times.
  const auto ago = [](int days) { return Today() - days * kDay + 19 * kHour + days * kMinute; };
  // Covers the four statuses and, with 1082, a cancelled application.
  Json all = {Application(5021, 2, kUndecided, ago(1)), Application(3011, 1, kWon, ago(2)),
              Application(2041, 2, kLost, ago(3)),      Application(1082, 1, kUndecided, ago(4), false),
              Application(2021, 2, kWon, ago(5)),       Application(3022, 3, kWon, ago(6)),
              Application(1061, 2, kWon, ago(7)),       Application(1102, 1, kUnknown, ago(8)),
              Application(5011, 2, kWon, ago(9))};
  // One ticket for each of the class's five days, 4011 to 4051. Their shows are over, so these
  // fill the list of used tickets.
  for (int day = 1; day <= 5; ++day)
    all.push_back(Application(kPastClass * 1000 + day * 10 + 1, 1, kWon, ago(50 + day)));
  return all;
}

// Returns a reference to the user's saved list: Execute inserts through it and Cancel switches
// records off. Code that wants to sort or extend records must work on a copy.
Json& Applications(const Call& call) {
  return call.Mine("event_applications", Setting("event_tickets") ? SampleApplications() : Json::array());
}

int TicketOf(const Json& application) { return application["master_ticket_id"]; }
// Cancelling leaves the status as it was, so the status alone would still count a cancelled
// application as undecided or won.
bool IsIn(const Json& application, Status status) {
  return application["enabled"] && application["application_status"] == status;
}

// Takes the application by value, so the fields added here reach the answer but not the saved
// record.
Json UserTicketRecord(Json application) {
  const int ticket = TicketOf(application);
  const Json venue = VenueRecord(ticket / 10);
  // The ticket records of the exhibition carry no entry time. Its groups without a lottery give
  // one here instead, 20 minutes before the start; ticket 3011 has it and 3022 does not.
  const bool hasOwnEntry = ticket / 1000 == kExhibition && !IsLottery(ticket / 10);
  // A ticket counts as looked at some days after the application; it has been entered only once its show began.
  const bool isLookedAt = ParseDate(application["application_date"]) < Today() - 3 * kDay;
  // Ticket 1061 was applied for seven days ago and counts as looked at, but its show is 25 days
  // off, so entered_date stays empty.
  const bool isEntered = isLookedAt && Curtain(ticket) < Now();
  application.update({{"start_date", DateText(ShowDay(ticket / 10))},
                      {"play_date", DateText(Curtain(ticket))},
                      {"enter_date", hasOwnEntry ? DateText(Curtain(ticket) - 20 * kMinute) : ""},
                      {"end_date", DateText(Curtain(ticket) + 150 * kMinute)},
                      {"options", Fill("整理番号 A-{}", ticket % 97)},
                      {"is_check", isLookedAt},
                      {"entered_date", isEntered ? DateText(Curtain(ticket) - 15 * kMinute) : ""},
                      {"venue_name", venue["name"]},
                      {"venue_detail", venue["detail"]},
                      {"venue_location_url", venue["location_url"]}});
  return application;
}

// The stable sort leaves applications for the same start time in their earlier order.
void SortByShow(Json& applications) {
  std::stable_sort(applications.begin(), applications.end(),
                   [](const Json& a, const Json& b) { return Curtain(TicketOf(a)) < Curtain(TicketOf(b)); });
}

// The applied list comes back as saved, with lost and cancelled entries. The other two hold won
// tickets sorted by show, and a ticket passes from owned to used when its show begins, without a
// change to the saved data.
Json Listed(const Call& call, int list) {
  if (list == kApplied) return Applications(call);
  Json won = Json::array();
  for (const Json& application : Applications(call)) {
    const bool isUsed = Curtain(TicketOf(application)) < Now();
    if (IsIn(application, kWon) && isUsed == (list == kUsed)) won.push_back(application);
  }
  SortByShow(won);
  return won;
}

// Several applications can share a group or an event; the samples 1061 and 1102 both refer to
// event 1, which must appear once.
void AddOnce(Json& records, const Json& record) {
  if (!FindBy(records, "id", record["id"])) records.push_back(record);
}

// The applications with all that they refer to.
Json TicketAnswer(const Call& call, const Json& applications, const std::string& groupKey) {
  // The counts cover all of the user's tickets, even when the applications passed in are a single
  // page.
  Json answer = {{"win_ticket_num", Listed(call, kOwned).size()}, {"used_ticket_num", Listed(call, kUsed).size()}};
  for (const char* key : {"user_tickets", "tickets", "ticket_groups", "events"}) answer[key] = Json::array();
  for (const Json& application : applications) {
    const int ticket = TicketOf(application);
    answer["user_tickets"].push_back(UserTicketRecord(application));
    AddOnce(answer["tickets"], TicketRecord(ticket, groupKey));
    AddOnce(answer["ticket_groups"], GroupRecord(ticket / 10));
    AddOnce(answer["events"], EventRecord(ticket / 1000));
  }
  return answer;
}

Json Index(Call& call) {
  // Ids run from 1 to event_count, which must not exceed the size of the table, or EventOf refuses
  // the first id beyond it.
  const Json events = Generate(Setting("event_count"), [](int id) {
    Json event = EventRecord(id);
    event["thumbnail_img_url"] = PicturePath({EventOf(id).art, 70 + id, 320, 180});
    return event;
  });
  const int page = call.Int("page");
  Json answer = TicketAnswer(call, Listed(call, kOwned), "master_group_id");
  const auto running = std::ranges::count_if(Applications(call), [](const Json& one) { return IsIn(one, kUndecided); });
  // This must follow TicketAnswer, since it replaces the events gathered from the tickets with a
  // page of the event list.
  answer.update({{"events", PageOf(events, page, kEventsPerPage)},
                 {"page", page},
                 {"max", PageCount(events, kEventsPerPage)},
                 {"application_ticket_num", running}});
  return answer;
}

Json TicketAll(Call& call) {
  const int list = call.Int("type");
  const int page = call.Int("page");
  const int pageSize = list == kApplied ? 8 : 4;
  Json all = Listed(call, list);
  // Owned and used tickets are already in this order, so the sort matters for the applied list. It
  // works on a copy, and the saved order stays.
  if (call.Int("sort_type") == 1) SortByShow(all);
  // Details are built for the asked page alone, while max below is counted from the whole list.
  Json answer = TicketAnswer(call, PageOf(all, page, pageSize), "master_ticket_group_id");
  // `server set ticket_page_shift N` numbers the answered pages N off the asked ones, as a server may.
  answer.update({{"page", page + Setting("ticket_page_shift").get<int>()}, {"max", PageCount(all, pageSize)}});
  return answer;
}

Json Detail(Call& call) {
  const int id = call.Int("id");
  // An unknown id is refused here, before the loops use it.
  Json answer = {{"event", EventRecord(id)}};
  for (const char* key : {"ticket_groups", "venues", "tickets", "user_tickets"}) answer[key] = Json::array();
  // Event 5 has groups 501 to 503, each with tickets such as 5011 and 5012. With no groups the
  // loop does not run.
  for (int group = id * 100 + 1; group <= id * 100 + EventOf(id).groups; ++group) {
    answer["ticket_groups"].push_back(GroupRecord(group));
    answer["venues"].push_back(VenueRecord(group));
    for (int k = 1; k <= kPerformances; ++k)
      answer["tickets"].push_back(TicketRecord(group * 10 + k, "master_group_id"));
  }
  for (const Json& application : Applications(call)) {
    // Cancelled applications are left out, so the enabled flag would tell nothing and is erased
    // from the record below.
    if (!application["enabled"] || TicketOf(application) / 1000 != id) continue;
    answer["user_tickets"].push_back(UserTicketRecord(application));
    answer["user_tickets"].back().erase("enabled");
  }
  return answer;
}

// Finds the application that has not been cancelled, whatever its status, so a lost one also
// counts. The pointer leads into the saved list and lets Cancel change it; an insertion into that
// list would invalidate it. Null means there is none.
Json* StandingApplication(const Call& call, int ticket) {
  for (Json& application : Applications(call)) {
    if (application["enabled"] && TicketOf(application) == ticket) return &application;
  }
  return nullptr;
}

Json Execute(Call& call) {
  const int ticket = call.Int("id");
  const int group = ticket / 10;
  const int seats = call.Int("num");
  // The order of the checks decides which code a request gets when several apply: bad input first,
  // then a repeated application, then the sale period.
  if (seats < 1 || seats > kMostSeats || call.User()["links"].empty()) throw Refusal{kInvalid, Json::object()};
  if (StandingApplication(call, ticket)) throw Refusal{kAlreadyApplied, Json::object()};
  if (Now() < SaleStart(group) || Now() >= SaleEnd(group)) throw Refusal{kTimeOver, Json::object()};
  Json& all = Applications(call);
  // Inserting at the front keeps the latest first. A lottery group starts undecided; in the others
  // the ticket is won at once.
  all.insert(all.begin(), Application(ticket, seats, IsLottery(group) ? kUndecided : kWon, Now()));
  return Json::object();
}

Json Cancel(Call& call) {
  // The record is disabled rather than removed, so it stays in the applied list. A second
  // cancellation no longer finds it and is refused, while a new application becomes possible.
  Json* application = StandingApplication(call, call.Int("id"));
  if (!application) throw Refusal{kInvalid, Json::object()};
  (*application)["enabled"] = false;
  // The payload repeats the outcome in the shape of a whole answer; a cancellation clears no mission.
  return {{"result_status", 0},
          {"result", "お申し込みを取り消しました。"},
          {"clear_missions", Json::array()},
          {"is_mission_reward", false}};
}

// The switch names must match those passed to Setting above.
const Feature kEventsAndTickets([] {
  Switch("event_count", std::size(kEvents));
  Switch("event_tickets", true);
  Switch("ticket_page_shift", 0);
  // The feed names the newest event, so that the footer can tell of it.
  Amend("/homes/getArticles2", [](Call&, Json& result) { result["event_id"] = Setting("event_count"); });
  Api("/events/index", Index);
  Api("/events/ticketAll", TicketAll);
  Api("/events/detail", Detail);
  Api("/events/execute", Execute);
  Api("/events/cancel", Cancel);
});

}  // namespace
}  // namespace korvel::standin
