/*
 * Checks the models behind the souvenir lists without a scene: the ring of region pages, the
 * check-in log with its day headings and paging, the number formats, and the month picker of the
 * product calendar. Each test feeds plain data, some of it unreadable or repeated, and compares
 * what would be shown.
 */
#include <gtest/gtest.h>

#include "checkin/calendar/calendar_presenter.h"
#include "checkin/collection/souvenir_groups.h"
#include "checkin/logs/logs_model.h"

namespace korvel::checkin {
namespace {

TEST(RegionRing, OpensThePageThatStandsForTheSelectedArea) {
  const std::vector<Missions> one(1);
  const std::vector<CheckInAreas> areas{{1, "north", one}, {2, "empty", {}}, {3, "west", one}, {4, "west", one}};
  EXPECT_EQ(RegionRing(areas, false, 1).Pages().size(), 2U);
  // Area 2 has no missions and so no page, and the two areas named west share one. Selecting 4
  // therefore opens page 3, while the empty area 2 and the unknown 99 fall back to the first page.
  for (const auto& [selected, shown] : {std::pair{3, 3}, {4, 3}, {2, 1}, {99, 1}}) {
    EXPECT_EQ(RegionRing(areas, false, selected).Page().id, shown) << selected;
  }
}

TEST(SouvenirLogs, GivesEachDayOneHeadingAndEachPageOneTurn) {
  SouvenirCheckInLogsModel model;
  model.SetModelData({.logs = {{"2025/06/02 10:00", 3}, {"2025/06/02 09:00", 1}, {"2025/06/01 23:59", 2}}, .page = 1});
  // The first log belongs to a day that already has its heading, so no second H appears, and its
  // type 4 is shown as 0. The two unreadable dates share one heading, which gives H33 at the end.
  model.SetModelData({.logs = {{"2025/06/02 08:00", 4}, {"soon", 3}, {"", 3}}, .page = 2});
  // Page 2 is already held, so this log adds no rows, but the total is still taken over.
  model.SetModelData({.logs = {{"2025/05/01 08:00", 3}}, .total_checkin_count = 7, .page = 2});

  std::string rows;
  for (const LogRow& row : model.itemList) {
    rows += row.ItemType == LogRow::ITEM_TYPE::HEADER ? "H" : std::to_string(static_cast<int>(row.Type));
  }
  EXPECT_EQ(rows, "H31H20H33");
  EXPECT_EQ(model.totalCheckInCount, 7);
}

// The next page asked for is the one after the highest held, and paging ends once as many pages are held as the server
// counts, whatever number it gives its first page.
TEST(SouvenirLogs, PagesOnFromThePagesItHolds) {
  struct Case {
    int firstPage;
    int max;
    bool reachedAtOnce;
  };
  // Counting from 0 with a max of 2, the last page is number 1; comparing that number with the max
  // would keep paging on for good. A max of 0 counts as reached.
  for (const auto& [firstPage, max, reachedAtOnce] : {Case{0, 2, false}, {1, 2, false}, {1, 1, true}, {1, 0, true}}) {
    SouvenirCheckInLogsModel model;
    model.SetModelData({.page = firstPage, .max = max});
    EXPECT_EQ(model.CurrentPage(), firstPage);
    EXPECT_EQ(model.IsReachedLastPage(), reachedAtOnce) << firstPage << "/" << max;
    model.SetModelData({.page = firstPage, .max = max});
    EXPECT_EQ(model.IsReachedLastPage(), reachedAtOnce) << "a page held twice counts once";
    model.SetModelData({.page = firstPage + 1, .max = max});
    EXPECT_TRUE(model.IsReachedLastPage()) << firstPage << "/" << max;
  }
}

TEST(SouvenirLogs, WritesItsNumbers) {
  EXPECT_EQ(CappedCount(99'999'999), "99,999,999");
  EXPECT_EQ(CappedCount(100'000'000), "99,999,999+");
  // Special numbers have at least three digits and are either one digit followed by zeros or one
  // digit repeated.
  for (const int special : {100, 111, 3000, 5555}) EXPECT_TRUE(CheckSpecialNumber(special)) << special;
  for (const int plain : {10, 99, 101, 110, 1010}) EXPECT_FALSE(CheckSpecialNumber(plain)) << plain;
}

TEST(ProductCalendar, SortsItsMonthsAndSurvivesBadOnes) {
  using Texts = std::array<QString, 3>;
  const auto shown = [](const std::vector<ProductCalendarRequestData::Monthlist>& months) {
    return ProductCalendarDialogModel(months).GetDisplayMonths();
  };
  EXPECT_EQ(shown({{"2024", "1"}, {"2023", "12", true}, {"2023", "11"}}), (Texts{"2023.11", "2023.12", "2024.1"}));
  // Month 13 and year x are dropped, and the selection mark goes with the former. The remaining
  // months keep their order and the free slot in front stays empty.
  EXPECT_EQ(shown({{"2024", "2"}, {"2024", "13", true}, {"x", "1"}, {"2024", "1"}}), (Texts{"", "2024.1", "2024.2"}));
  EXPECT_EQ(shown({}), Texts{});
}

}  // namespace
}  // namespace korvel::checkin
