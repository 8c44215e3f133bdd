/*
 * Feeds short JSON texts to FromJsonText and checks what the resulting API records report, mainly
 * where a payload is absent, empty or of another shape. These cases pin the defaults of fields
 * that an answer leaves out. One case builds its record directly from dates around the current
 * time, and the last goes the other way, from a mock record to JSON text.
 */
#include "api/records/accounts.h"
#include "api/records/check_ins.h"
#include "api/records/comments.h"
#include "api/records/events.h"
#include "api/records/items.h"
#include "platform/device/wall_clock.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

TEST(Records, AnAnswerWithoutAPayloadHasAnEmptyOne) {
  const auto login = FromJsonText<AccountsLoginRequestData>(R"({"result_status":106})").value();
  EXPECT_EQ(login.result_status, 106);
  EXPECT_TRUE(login.result.is_not_determined_module());
  EXPECT_FALSE(login.result.is_consents_enabled());
  EXPECT_FALSE(login.result.is_any_consent_module());
}

TEST(Records, TheLoginTellsTheConsentsAndTheLinksApart) {
  struct Case {
    const char* result;
    bool notDetermined, anyConsent, linked;
  };
  // A single refused consent already ends the undetermined state without counting as any consent.
  // is_consents_enabled follows the user's links instead: it is true with an empty consent list
  // and false where the user is absent.
  for (const auto& [result, notDetermined, anyConsent, linked] : {
           Case{R"({"consents":[],"user":{"links":["quov"]}})", true, false, true},
           Case{R"({"consents":[{"consent_type":1,"consent_flg":false}],"user":{"links":[]}})", false, false, false},
           Case{R"({"consents":[{"consent_type":1,"consent_flg":false},{"consent_type":2,"consent_flg":true}]})", false,
                true, false},
       }) {
    const auto login = FromJsonText<AccountsLoginResultData>(result).value();
    EXPECT_EQ(login.is_not_determined_module(), notDetermined) << result;
    EXPECT_EQ(login.is_any_consent_module(), anyConsent) << result;
    EXPECT_EQ(login.is_consents_enabled(), linked) << result;
  }
}

TEST(Records, ARefusalWhosePayloadHasAnotherShapeKeepsItsCode) {
  const auto refusal = FromJsonText<CommonErrorRequestData>(R"({"result_status":115,"result":"禁止語です"})").value();
  EXPECT_EQ(refusal.result_status, 115);
  EXPECT_EQ(refusal.result.message, "");
}

TEST(Records, NestedRecordsOfOneNameKeepTheirOwnKeys) {
  // Both types read this one text, and each ticket type must take its own key: 2 for one, 3 for
  // the other.
  const QString answer = R"({"result":{"tickets":[{"id":1,"master_group_id":2,"master_ticket_group_id":3}]}})";
  EXPECT_EQ(FromJsonText<EventsTopRequestData>(answer)->result.tickets.at(0).master_group_id, 2);
  EXPECT_EQ(FromJsonText<EventsTicketAllRequestData>(answer)->result.tickets.at(0).master_ticket_group_id, 3);
}

TEST(Records, OnlyMinusOneMarksATopLevelComment) {
  // The second comment carries no parent id and still counts as a reply, so a missing key must not
  // default to -1.
  const auto page = FromJsonText<CommentsListByUserResultData>(R"({"comments":[{"parent_comment_id":-1},{}]})").value();
  EXPECT_FALSE(page.comments.at(0)->HasParentComment());
  EXPECT_TRUE(page.comments.at(1)->HasParentComment());
}

TEST(Records, ASpotIsUnderMaintenanceBetweenTheEndsThatCanBeRead) {
  using enum SouvenirAreaDetail::MaintenanceTypes;
  const QString past = WallClock::Now().AddHours(-1).ToString();
  const QString future = WallClock::Now().AddHours(1).ToString();
  // A blank or unreadable date counts as undefined, and the other date then decides: a past start
  // alone means maintenance, a future one does not. With both in the past the window is over.
  const std::tuple<QString, QString, SouvenirAreaDetail::MaintenanceTypes> cases[] = {
      {"", " ", NOT_MAINTENANCE},        {past, "", END_UNDEFINED},   {future, "", NOT_MAINTENANCE},
      {"soon", future, START_UNDEFINED}, {"", past, NOT_MAINTENANCE}, {past, future, START_END_DEFINED},
      {past, past, NOT_MAINTENANCE}};
  for (const auto& [start, end, expected] : cases) {
    const SouvenirAreaDetail spot{.maintenance_start_date = start, .maintenance_end_date = end};
    EXPECT_EQ(spot.GetMaintenanceType(), expected) << start.toStdString() << " to " << end.toStdString();
  }
}

TEST(Records, AMockAnswerCarriesItsPayloadsSample) {
  EXPECT_EQ(ToJsonText(LinkedServicesRequestData::MakeMockData().result.linkedServices.at(2)),
            R"({"serviceName":"Site C","connected":false})");
}

}  // namespace
}  // namespace korvel
