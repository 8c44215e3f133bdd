/*
 * Checks how event tickets turn into text and lists: date lines, reception periods, owned and
 * applied tickets, and taxed totals. The formats, weekday names and tax multiplier come from the
 * shared text table, which the fixture fills before a test and empties after it. Unreadable input
 * leads to an empty text or a missing entry, and in two cases the captured log is checked as well.
 */
#include "events/common/date_time_utility.h"
#include "events/history/events_history_dialog.h"
#include "support/fixtures.h"

namespace korvel::events {
namespace {

using testing::ElementsAre;

class EventTickets : public testing::Test {
 protected:
  void SetUp() override { LoadTexts("1.1"); }
  void TearDown() override { TextTable::Get().Load({}); }

  static void LoadTexts(const QString& multiplier) {
    TextTable::Get().Load({{"EventTop-PlayTimeFormat", "{0} {1} {2}"},
                           {"EventTop-EnterTimeFormat", " doors {0}"},
                           {"EventTop-Enter", " entry"},
                           {"EventsCommon-WeekSunday", "Sun"},
                           {"EventsCommon-WeekMonday", "Mon"},
                           {"EventsConfirmApplication-PriceUnit", "円"},
                           {"EventApplicationSalesTaxMultiplier", multiplier}});
  }

  LogCapture log;
};

TEST_F(EventTickets, TheDateLinePrefersTheMastersDoorsThenTheUsersThenTheShow) {
  const auto line = [](const QString& masterEnter, const QString& userEnter) {
    return DateTimeUtility::GetPlayTimeAndEnterTimeTogetherFormatString("2025/06/01 09:05:00", masterEnter,
                                                                        "2025/06/02 18:00:00", userEnter);
  };
  // With doors in the master, both date and times come from the master, and the user's own dates
  // are ignored.
  EXPECT_EQ(line("2025/06/01 08:30:00", "2025/06/02 17:00:00"), "2025/6/1 Sun 09:05 doors 08:30");
  EXPECT_EQ(line("", "2025/06/02 17:00:00"), "2025/6/2 Mon 17:00 entry");
  // An unreadable entry time counts as missing, so the line falls back to the user's show time
  // without any suffix.
  EXPECT_EQ(line("", "soon"), "2025/6/2 Mon 18:00");
}

TEST_F(EventTickets, APeriodNeedsBothOfItsDates) {
  // Hours are not padded here, so 9:05 stands where the date line above writes 09:05.
  EXPECT_EQ(DateTimeUtility::FormatReceptionPeriod("2025/06/01 09:05:00", "2025/06/02 23:59:00"),
            "2025/6/1(Sun)9:05～\n2025/6/2(Mon)23:59\n");
  EXPECT_EQ(DateTimeUtility::FormatReceptionPeriod("2025/06/01 09:05:00", "soon"), "");
}

TEST_F(EventTickets, ListsLeaveOutWhatTheyCannotShow) {
  // Ticket 1 leads through group 1 to event 1. Ticket 2 reaches a group whose event 9 is not in
  // the answer, ticket 3 names a group that is not there, and ticket 9 does not exist. Each user
  // ticket is named after the link or value that sets it apart.
  const auto answer = *FromJsonText<EventsTicketAllRequestData>(R"({"result": {
    "events": [{"id": 1}],
    "ticket_groups": [{"id": 1, "master_event_id": 1}, {"id": 2, "master_event_id": 9}],
    "tickets": [{"id": 1, "master_ticket_group_id": 1, "play_date": "2025/06/01"},
                {"id": 2, "master_ticket_group_id": 2, "play_date": "2025/06/01"},
                {"id": 3, "master_ticket_group_id": 9, "play_date": "2025/06/01"}],
    "user_tickets": [
      {"ticket_id": "whole", "master_ticket_id": 1, "play_date": "2025/06/02"},
      {"ticket_id": "no event", "master_ticket_id": 2, "play_date": "2025/06/02"},
      {"ticket_id": "no group", "master_ticket_id": 3, "play_date": "2025/06/02"},
      {"ticket_id": "no master", "master_ticket_id": 9, "play_date": "2025/06/02"},
      {"ticket_id": "no date", "master_ticket_id": 1},
      {"ticket_id": "odd state", "master_ticket_id": 1, "play_date": "2025/06/02", "application_status": 3}]}})");

  QStringList owned;
  for (const auto& ticket : JoinTickets(answer)) owned << ticket.Id;
  // An owned ticket needs its master, group, event and play date, while the application status
  // plays no part.
  EXPECT_THAT(owned, ElementsAre("whole", "odd state"));
  EXPECT_TRUE(log.messages.join(' ').contains("UserTicketのPlayDate"));

  QStringList applied;
  for (const auto& ticket : CreateAppliedTicketList(answer)) applied << ticket.Application.ticketNumber;
  // The applied list does without the event but does not accept status 3, so it keeps one ticket
  // that the owned list drops and drops one that it keeps.
  EXPECT_THAT(applied, ElementsAre("whole", "no event"));
}

TEST_F(EventTickets, TheTotalIsTaxedOrNotShown) {
  // 100 times 3 is 300, and the multiplier 1.1 makes it 330.
  EXPECT_EQ(TaxedTotal(100, 3), "330円");
  LoadTexts("一割");
  EXPECT_EQ(TaxedTotal(100, 3), "");
  // The unreadable multiplier leaves one message; the good total before it left none.
  EXPECT_EQ(log.messages.size(), 1);
}

}  // namespace
}  // namespace korvel::events
