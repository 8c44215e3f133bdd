/*
 * Tests the functions that put typed digits into a date, and the path of a schedule list to the
 * device's notifications and the settings store. The second group first fixes the wall clock at
 * noon and turns notices on, since the clock decides which reminders are still to come and the
 * option whether they reach the device.
 */
#include <gtest/gtest.h>

#include "api/settings_store.h"
#include "notices/reminders/notification_service.h"
#include "notices/reminders/schedule_fields.h"
#include "platform/device/device.h"
#include "platform/device/wall_clock.h"
#include "support/shell_fixture.h"

namespace korvel::notices {
namespace {

TEST(ScheduleInput, ReplacesOnePartOrRefuses) {
  const struct {
    std::optional<DateTime> (*with)(DateTime, const QString&);
    const char* typed;
    // An empty `expected` means a refusal. The start is a 29 February, so 2029 is refused for
    // lacking that day, while 204 passes as a leap year.
    const char* expected;
  } cases[] = {{WithYear, "2032", "2032/02/29 10:00:37"},
               {WithYear, "204", "0204/02/29 10:00:37"},
               {WithYear, "2029", ""},
               {WithYear, "0", ""},
               {WithYear, "", ""},
               {WithYear, "20320", ""},
               {WithDate, "1231", "2028/12/31 10:00:37"},
               {WithDate, "0230", ""},
               {WithDate, "1301", ""},
               {WithDate, "0100", ""},
               {WithDate, "101", ""},
               {WithTime, "0905", "2028/02/29 09:05:37"},
               {WithTime, "2400", ""},
               {WithTime, "0960", ""},
               {WithTime, "9:05", ""}};
  for (const auto& [with, typed, expected] : cases) {
    // The 37 seconds cannot be typed, so they must survive each replacement.
    const auto moment = with(DateTime(2028, 2, 29, 10, 0, 37), typed);
    EXPECT_EQ(moment ? moment->ToString() : QString(), expected) << typed;
  }
}

class Reminders : public ShellTest {
 protected:
  Reminders() {
    WallClock::Set(DateTime(2025, 6, 2, 12));
    SettingsStore::SetNoticesOption(true, RecommendCategories::Base);
  }

  static std::shared_ptr<ScheduleData> At(const char* date) { return std::make_shared<ScheduleData>(7, date, date); }
};

TEST_F(Reminders, OnlyThoseToComeAreScheduledAndStored) {
  // The first is not later than the fixed noon, the second is no date, and the third counts
  // although it lacks zeros and seconds.
  AddScheduleList({At("2025/06/02 12:00:00"), At("soon"), At("2025/6/2 13:00")});

  EXPECT_EQ(Device::Instance().Record().filter(QRegularExpression("^scheduled")),
            QStringList("scheduled 2025/06/02 13:00:00 コルヴェルユポ 【スケジュール】2025/6/2 13:00"));
  // The store keeps the date as it was given; only the device gets the full form.
  EXPECT_EQ(SettingsStore::ScheduleReminders(),
            R"({"list":[{"scheduleId":7,"message":"2025/6/2 13:00","reminderDate":"2025/6/2 13:00",)"
            R"("notificationNum":0,"articleId":0,"notificationId":1,"enabled":false}]})");
}

TEST_F(Reminders, AreKeptButSilentWhilePushIsOff) {
  SettingsStore::SetNoticesOption(false, RecommendCategories::Base);
  AddScheduleList({At("2025/06/03 10:00:00")});

  EXPECT_EQ(LoadSettingedScheduleData().size(), 1u);
  EXPECT_FALSE(Device::Instance().Saw("【スケジュール】"));
}

TEST_F(Reminders, DamagedTextReadsAsNoList) {
  // In turn: text that breaks off, an array at the top, no list at all, and a number in its place.
  for (const char* text : {"{\"list\":[", "[]", "{}", "{\"list\":3}"}) {
    SettingsStore::SetScheduleReminder(text);
    EXPECT_TRUE(LoadSettingedScheduleData().empty()) << text;
    EXPECT_FALSE(Device::Instance().Saw("cancel")) << text;
  }
}

}  // namespace
}  // namespace korvel::notices
