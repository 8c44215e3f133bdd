/*
 * Checks the archive from master table text to what its screens list: parsing, pickups, details,
 * newest entries, search, touch gestures and anime lists. Most cases fill the tables of one
 * ArchiveModel by hand and compare the ids that come back, so both selection and order are pinned.
 * The shared fixture fixes the clock, which decides what counts as published, and empties the
 * global text table afterwards.
 */
#include "archive/anime/anime_list_model.h"
#include "archive/detail/archive_detail_model.h"
#include "archive/detail/touch_info.h"
#include "archive/search/archive_search.h"
#include "framework/services/string_utility.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"
#include "support/fixtures.h"

namespace korvel::archive {
namespace {

using enum ArchiveAssetType;
using testing::ElementsAre;
using testing::IsEmpty;

// Copies one member out of each element, in order, so that a matcher can compare plain values.
// front() stands only inside decltype and is never run, so an empty container is fine.
template <class Elements, class Member>
auto Each(const Elements& elements, Member member) {
  std::vector<std::remove_cvref_t<decltype(elements.front().*member)>> values;
  for (const auto& element : elements) values.push_back(element.*member);
  return values;
}

Ids IdsOf(const Thumbnails& infos) { return Each(infos, &ThumbnailInfo::id); }

class ArchiveTest : public SceneTest {
 protected:
  // Publication dates are compared with this day: a row dated 2025/06/02 is kept, one dated
  // 2025/06/03 is not.
  ArchiveTest() { WallClock::Set({2025, 6, 2}); }
  ~ArchiveTest() override { TextTable::Get().Load({}); }

  ArchiveModel model;
};

TEST_F(ArchiveTest, ReadsTheCellsAndSkipsWhatIsNotPublished) {
  // The rows mix CR, CRLF and LF endings. The first row 7 is dated a day after the clock and drops
  // out without claiming its id, so the quoted row supplies entry 7 and the later repeat does not
  // replace it.
  const auto table = ParseMasterTable<DetailMasterData>(
      "id,name\n\n"
      "7,early,,,,1,,,,,,,2025/06/03\r"
      " 7,a\\nb,,x\\ny,\"say \"\"hi\"\" now\",+2,,,,,1;two,soon,2025/06/01\r\n"
      "7,repeated\n"
      "3,c,,,,1,,,,p;q,4;5,2025/1/2,2025/06/02\n"
      "4,undated,,,,1,,,,,,,");
  ASSERT_EQ(table.size(), 2U);
  const auto& [id, first] = *table.begin();
  EXPECT_EQ(id, 7);
  EXPECT_EQ(first.name, "a\nb");
  EXPECT_EQ(first.additive, "x\\ny");
  EXPECT_EQ(first.description, "say \"hi\" now");
  EXPECT_EQ(first.series_id, 2);
  // An empty image cell still yields one empty string. In "1;two" a single unreadable number
  // empties the whole id list, and the unreadable date "soon" becomes a default DateTime.
  EXPECT_THAT(first.detail_images, ElementsAre(""));
  EXPECT_THAT(first.tag_ids, IsEmpty());
  EXPECT_EQ(first.update_at, DateTime());
  EXPECT_THAT(table.Find(3)->tag_ids, ElementsAre(4, 5));

  // The row is dated 2099, yet its unreadable series id still throws, so being unpublished does
  // not shield a row from cell errors.
  EXPECT_THROW(ParseMasterTable<DetailMasterData>("1,a,,,,word,,,,,,,2099/01/01"), HandledError);
  EXPECT_THROW(ParseMasterTable<UrlMasterData>("1,a,b"), HandledError);
  EXPECT_TRUE(ParseMasterTable<RelationMasterData>("1,word").empty());
}

TEST_F(ArchiveTest, DealsPickupsIntoSlotsThatNoOtherKindFills) {
  model.series.Add(1, {.name = "first"});
  for (const int id : {1, 2, 3}) model.mechas.Add(id, {.series_id = id == 3 ? 9 : 1, .detail_images = {"detail"}});
  for (const int id : {11, 12, 13, 14, 15, 16, 17}) model.characters.Add(id, {.series_id = 1});
  // Mecha 99 has no entry and mecha 3 names an unknown series, so only 1 and 2 remain, in the
  // first and fourth slots. Characters 11 to 16 take the other six of the eight slots, and 17
  // finds none left.
  const auto picked =
      model.GetPickupMasterData({.result = {{.ms = {99, 1, 3, 2}, .chara = {11, 12, 13, 14, 15, 16, 17}}}});
  EXPECT_THAT(Each(picked, &PickupData::data_id), ElementsAre(1, 11, 12, 2, 13, 14, 15, 16));
  EXPECT_EQ(picked.front().pickupImage, "detail");
}

TEST_F(ArchiveTest, AnEntryOfAnUnknownSeriesStillShows) {
  model.mechas.Add(1, {.series_id = 9});
  model.relationMechas.Add(50, {.data_id = 1, .relation_mecha_ids = {1, 404}});
  EXPECT_EQ(model.GetPickData(Mecha)->titleName, "");
  EXPECT_FALSE(model.GetPickData(Sd));
  model.series.Add(1, {.name = "first"});
  EXPECT_EQ(model.GetPickData(Mecha)->titleName, "first");

  // The entry names series 9, so its title stays empty although series 1 now exists. The relation
  // is found by data_id, not by its key 50, but neither the entry's own id nor the absent 404
  // becomes a related mecha.
  const auto detail = ArchiveDetailModel::CreateDetailData(model, Mecha, 1);
  EXPECT_EQ(detail->detail.title, "");
  EXPECT_TRUE(detail->appearingSeries.empty() && detail->relationMechas.empty());
  EXPECT_FALSE(ArchiveDetailModel::CreateDetailData(model, static_cast<ArchiveAssetType>(-1), 1));
}

TEST_F(ArchiveTest, ListsTheTenNewestWithEqualsInTableOrder) {
  // Integer division puts two ids on each day: 1 and 2 on January 1, 11 and 12 on January 6. The
  // limit of ten therefore cuts off the oldest pair.
  for (int id = 1; id <= 12; ++id) model.sds.Add(id, {.update_at = {2025, 1, (id + 1) / 2}});
  EXPECT_THAT(IdsOf(model.GetUpdateInfos(Sd)), ElementsAre(11, 12, 9, 10, 7, 8, 5, 6, 3, 4));
}

TEST_F(ArchiveTest, SearchesNamesThenReadingsDescriptionsAndTags) {
  model.tags.Add(1, {"アーク級"});
  model.mechas = {{1, {.tag_ids = {9, 1}}},
                  {2, {.description = "アークの後継"}},
                  {3, {.yomigana = "あーく"}},
                  {4, {.name = "アーク", .description = "アーク"}},
                  {5, {.name = "Nox"}}};
  // Entry 4 matches by name and description but is listed once, and the unknown tag 9 on entry 1
  // is passed over. A hiragana word also finds katakana text, while the katakana word below does
  // not find the hiragana reading of entry 3.
  EXPECT_THAT(IdsOf(model.GetSearchInfos("あーく", Mecha)), ElementsAre(4, 3, 2, 1));
  EXPECT_THAT(IdsOf(model.GetSearchInfos("アーク", Mecha)), ElementsAre(4, 2, 1));
  EXPECT_THAT(IdsOf(model.GetSearchInfos("nOX", Mecha)), ElementsAre(5));
  EXPECT_THAT(model.GetSearchInfos("", Mecha), IsEmpty());
  // A kana with a combining mark is another character.
  EXPECT_FALSE(StringUtility::IsContainText("カ\u3099", "か"));
  // The marked カ is ruled out, but the plain one after it matches, so a rejected position must not
  // end the search.
  EXPECT_TRUE(StringUtility::IsContainText("カ\u3099カ", "か"));
}

// The bound leaves room for the sanitizers on a busy machine.
TEST_F(ArchiveTest, SearchKeepsUpWithTypingOnFiveThousandEntries) {
  const QString description = QString("星環炉の出力を推進に振り向けた設計で、").repeated(10) + "機動性を保つ。";
  for (int id = 0; id < 5000; ++id) {
    model.mechas.Add(id, {.name = Format("量産試験機 {0}号", id), .yomigana = "しけんき", .description = description});
  }
  // The second word stands only at the end of each long description, and the third occurs nowhere,
  // so neither search can stop early on an entry.
  for (const auto& [word, hits] : {std::pair("量産", 5000U), {"機動性", 5000U}, {"のくす", 0U}}) {
    const std::clock_t start = std::clock();
    EXPECT_EQ(model.GetSearchInfos(word, Mecha).size(), hits);
    const double ms = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    std::cout << word << ": " << ms << " ms\n";
    EXPECT_LT(ms, 400);
  }
}

TEST(ArchiveSearch, LeavesOnlyATabWithoutHits) {
  const auto shown = [](ArchiveAssetType current, int characters, int mechas, int others) {
    // A current tab with hits stays, even with 1 against 5. Otherwise the largest count wins,
    // Mecha takes the 2 to 2 tie with Character, and without any hits the tab does not change.
    return ArchiveSearchView::GetAutoDisplayType(current,
                                                 {{Character, characters}, {Mecha, mechas}, {Other, others}, {Sd, 0}});
  };
  EXPECT_EQ(shown(Character, 1, 5, 0), Character);
  EXPECT_EQ(shown(Sd, 2, 2, 1), Mecha);
  EXPECT_EQ(shown(Sd, 2, 2, 3), Other);
  EXPECT_EQ(shown(Sd, 0, 0, 0), Sd);
}

TEST(ArchiveTouch, TellsTapsDragsAndPinchesApart) {
  TouchInfo touch;
  // Puts one finger down at the first time, lifts it at the second and returns the state seen on
  // lifting.
  const auto tap = [&touch](double from, double to) {
    touch.UpdateTouchInfo({{5, 5}}, from);
    return touch.UpdateTouchInfo({}, to);
  };
  EXPECT_FALSE(tap(0, 0.1).IsTap);
  // A short tap is held back on release, since a second one could still make it a double tap. It
  // is reported here, 0.21 after the release.
  EXPECT_TRUE(touch.UpdateTouchInfo({}, 0.31).IsTap);
  tap(1, 1.05);
  EXPECT_TRUE(tap(1.1, 1.2).IsDoubleTap);
  EXPECT_TRUE(tap(2, 2.5).IsLongTap);
  EXPECT_FALSE(touch.UpdateTouchInfo({}, 3).IsTap);

  touch.UpdateTouchInfo({{0, 0}}, 4);
  // A move of 20 is not yet a drag. At 21 the delta covers the whole way from the first contact,
  // not just the last step of 1.
  EXPECT_EQ(touch.UpdateTouchInfo({{20, 0}}, 4).DragDelta, QPointF());
  EXPECT_EQ(touch.UpdateTouchInfo({{21, 0}}, 4).DragDelta, QPointF(21, 0));
  // A second finger moves the middle, which is no drag.
  EXPECT_EQ(touch.UpdateTouchInfo({{21, 0}, {23, 0}}, 4).DragDelta, QPointF());
  // The fingers move from 2 apart to 30 apart, yet the rate is 3 rather than the plain ratio of
  // 15.
  EXPECT_EQ(touch.UpdateTouchInfo({{10, 0}, {40, 0}}, 4).ScaleRate, 3);
}

TEST_F(ArchiveTest, OrdersAnimeByReleaseAndByStory) {
  AnimeListModel animes;
  const auto work = [](int id, int era, const char* year, const char* date) {
    return AnimeResultData{.id = id, .story_era = era, .story_year = year, .published_date = date};
  };
  animes.Initialize({work(1, 2, "a", "2010/01/01"), work(2, 2, "b", "2009/01/01"), work(3, 1, "1", "2008/01/01"),
                     work(4, 1, "1", "2007/01/01"), work(5, 0, "96", "2006/01/01"), work(6, 0, "96", "2005/01/01"),
                     work(7, 0, "153", "2024/1/5"), work(8, 3, "1", "2005/01/01"), work(9, 0, "", "2004/01/01")});
  EXPECT_THAT(Each(animes.AnimeByPublishDate(), &AnimeData::id), ElementsAre(7, 9, 6, 8, 5, 4, 3, 2, 1));
  // Era 0 counts down, with year 153 before 96, and the later eras follow in rising order. Work 8
  // in era 3 and work 9 without a year are left out. Works 4 and 3 share era and year and go by
  // release, 2007 before 2008.
  EXPECT_THAT(Each(animes.AnimeByStoryDate(), &AnimeData::id), ElementsAre(7, 5, 6, 4, 3, 2, 1));
}

// Without a text table, keys stand for their texts.
TEST_F(ArchiveTest, LabelsEachKindOfRelease) {
  const std::tuple<int, QString, QString> cases[] = {
      {0, "AnimeListFormatAnimeAnimeListEpisodeCount", "2009年5月6日AnimeListSuffixTV"},
      {1, "AnimeListFormatMovie", "2009年5月6日AnimeListSuffixMovie"},
      {107, "AnimeListFormatNetflix", "2009年5月AnimeListSuffixCommingSoonVRMovie"},
      {111, "", "2009年5月"},
      {203, "AnimeListFormatYouTube", "2009年5月6日AnimeListSuffixOnAirYouTube"},
      {204, "", "2009年5月6日"},
      {-5, "", "2009年5月6日"}};
  // Formats 107 and 111 drop the day from the date line. Formats 204 and -5 get neither label nor
  // suffix but keep the full date.
  for (const auto& [format, label, dateLine] : cases) {
    const AnimeData work = AnimeListModel::FormatAnimeData(
        {.publish_format = format, .episode_count = 12, .published_date = "2009/05/06"});
    EXPECT_EQ(work.formatAndEpisodeLabel, label);
    EXPECT_EQ(work.DateLine(), dateLine);
  }
}

}  // namespace
}  // namespace korvel::archive
