/*
 * Sets permission, position and GPS state on the device, lets time pass in steps, and reads what
 * the location service or a single probe made of it. The areas come from a master text placed in
 * the settings store before the service starts. Device, store and service are reached through
 * static calls, so the order of writes and time steps decides the outcome.
 */
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "checkin/location/check_location_service.h"
#include "checkin/location/location_utility.h"
#include "support/shell_fixture.h"

namespace korvel::checkin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

class Geofence : public ShellTest {
 protected:
  static void Set(const QString& key, const QString& value) { Device::Instance().Set(key, value); }
  static CheckLocationService& Start(const QString& master) {
    Set("permission", "granted");
    Set("position", "35,139");
    SettingsStore::SetLocationMaster(master);
    Await(CheckLocationService::Ensure().Initialized());
    return CheckLocationService::Instance();
  }
  static LocationState Probe() {
    const Task<> probe = LocationUtility::CheckPermission();
    // The wait ends after 25 one-second steps, so a stalled probe has to time out by itself within
    // that span.
    for (int seconds = 0; seconds < 25 && !probe.Done(); ++seconds) StepMs(1000);
    return LocationUtility::State();
  }
};

TEST(Distance, MatchesKnownValues) {
  EXPECT_NEAR(LocationUtility::CalcDistance(35, 139, 35.001, 139), 110.94, 0.01);
  EXPECT_NEAR(LocationUtility::CalcDistance(35, 139.001, 35, 139), 91.29, 0.01);
}

TEST_F(Geofence, ReadsEveryGoodRowOfAnUntidyMaster) {
  // The first row is dropped for its place, as its six columns are well formed. Rows may end in
  // CRLF, CR or LF. The short row and the latitude "north" are skipped, and a seventh column does
  // no harm. Two dock rows name area 1, which is listed once.
  const auto& service = Start(
      "0,header,35,139,50,9\r\n1,dock,35,139,50,1\r\n\n2,short,35\r3,bad,north,139,50,3\n"
      "4,dock,36,139,50,1\n5,dock,35,139,50,2,more\n6,hall,35,139,50,6");
  EXPECT_THAT(service.Tags(), ElementsAre(Pair("dock", ElementsAre(1, 2)), Pair("hall", ElementsAre(6))));
}

TEST_F(Geofence, FollowsThePhoneWithOneLoopHoweverOftenItIsStarted) {
  const QString master = "header\n1,dock,35,139,50,1\n2,hall,36,139,50,2\n";
  Start(master);
  auto& service = Start(master);
  int changes = 0;
  service.OnChangeGeoAreaTag.Subscribe(&service, [&changes] { ++changes; });

  Set("position", "36,139");
  StepMs(5050);
  EXPECT_THAT(service.TagNames(), ElementsAre("hall"));
  // A second loop would have moved the previous position on as well.
  EXPECT_EQ(service.GetNearestGeoAreaId({{2, 36, 139}, {1, 35, 139}, {3, 35, 139}}), 1);
  EXPECT_EQ(service.GetNearestGeoAreaId({}), -1);

  Set("position", "37,139");
  StepMs(5050);
  EXPECT_THAT(service.TagNames(), IsEmpty());
  // The tags changed from dock to hall and then to none, yet the event fired once in total.
  EXPECT_EQ(changes, 1);
}

TEST_F(Geofence, TheAccountsCorrectionReplacesTheDefaultOne) {
  AppModel().Account = std::make_shared<AccountsLoginResultData>();
  // The two points are 111 metres apart.
  for (const auto& [correction, radius, inside] :
       {std::tuple{0, 85, true}, {0, 75, false}, {10, 95, false}, {40, 75, true}}) {
    // At a correction of 0, radius 85 reaches 111 metres and 75 does not, so the default adds
    // about 26 to 36. Were 10 added on top of that, 95 would reach at least 131 and count as
    // inside; used in its place it gives 105, which is outside.
    AppModel().Account->range_correction = correction;
    EXPECT_EQ(CheckLocationService::IsWithinRadius(radius, 35, 139, 35.001F, 139), inside) << radius;
  }
}

TEST_F(Geofence, TheProbeTellsWhyThereIsNoPosition) {
  Set("permission", "granted");
  for (const auto& [positioning, state] :
       {std::pair{"ok", LocationState::GET}, {"fail", LocationState::FAILED}, {"stall", LocationState::TIMEOUT}}) {
    Set("positioning", positioning);
    EXPECT_EQ(Probe(), state) << positioning;
    EXPECT_EQ(LocationService::GetStatus(), LocationService::Status::Stopped);
  }
  Set("gps", "off");
  EXPECT_EQ(Probe(), LocationState::DISABLE_BY_DEVICE);

  Set("gps", "on");
  Set("permission", "blocked");
  SettingsStore::SetAgreement(true, SettingsStore::AgreementTypes::PositionPermission);
  EXPECT_EQ(Probe(), LocationState::DISABLE_BY_USER);
  EXPECT_FALSE(LocationUtility::IsRequestPermission());
}

}  // namespace
}  // namespace korvel::checkin
