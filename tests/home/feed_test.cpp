/*
 * Checks the home feed from its data up to its views: which tab a changed category list calls for,
 * how a video's age is worded, what the day headings show, and when a day's article rows are made.
 * The first two tests work on plain values, while the later ones put templates into a scene. The
 * text table is shared, so whoever loads words into it empties it again.
 */
#include "home/blocks/day_blocks.h"
#include "home/blocks/live_video_area.h"
#include "home/categories_model.h"
#include "home/feed_metrics.h"
#include "platform/text/text_table.h"
#include "support/fixtures.h"

namespace korvel::home {
namespace {

// Each tab is its id and its tags' ids.
using Tabs = std::vector<std::pair<int, std::vector<int>>>;

std::shared_ptr<CategoriesModel> MakeModel(const Tabs& tabs, int current) {
  NewsCategoryGetListResultData result;
  for (const auto& [id, tagIds] : tabs) {
    auto& tab = result.category_tabs.emplace_back(NewsCategoryCustomTabData{.tab_id = id});
    for (const int tagId : tagIds) tab.tags.push_back(std::make_shared<NewsCategoryWordTagData>(tagId));
  }
  auto model = std::make_shared<CategoriesModel>(result);
  model->CurrentCategoryId = current;
  return model;
}

// The new list is asked what to reload, given the one before it, with tab 1 shown in both. No
// value means that the shown feed can stay. The order of tabs and tags does not count: {10, 11}
// against {11, 10} reloads nothing, but {10, 13} reloads tab 1. Losing the shown tab gives 0. A
// new tab 3 is chosen when it is the sole change, but not when tab 2 vanishes in the same step.
TEST(CategoriesModel, KnowsWhichFeedANewListCallsFor) {
  const auto before = MakeModel({{1, {10, 11}}, {2, {12}}}, 1);
  const std::vector<std::tuple<const char*, Tabs, std::optional<int>>> cases{
      {"reordered", {{2, {12}}, {1, {11, 10}}}, std::nullopt},
      {"shown tab deleted", {{2, {12}}}, 0},
      {"other tab deleted", {{1, {10, 11}}}, std::nullopt},
      {"tag replaced", {{1, {10, 13}}, {2, {12}}}, 1},
      {"tag added", {{1, {10, 11, 12}}, {2, {12}}}, 1},
      {"created in front", {{3, {}}, {1, {10, 11}}, {2, {12}}}, 3},
      {"one lost and one gained", {{1, {10, 11}}, {3, {}}}, std::nullopt}};
  for (const auto& [name, tabs, expected] : cases)
    EXPECT_EQ(MakeModel(tabs, 1)->TabToReload(*before), expected) << name;
}

TEST(LiveVideoAreaModel, WordsTheTimeSinceTheStart) {
  TextTable::Get().Load({{"MovieUploadMinutes", "{0}min"},
                         {"MovieUploadHours", "{0}h"},
                         {"MovieUploadDays", "{0}d"},
                         {"MovieUploadWeeks", "{0}w"},
                         {"MovieUploadMonths", "{0}m"},
                         {"MovieUploadYear", "{0}y"}});
  // Runs when the test's scope ends, so these words do not leak into later tests.
  const ScopeGuard unload([] { TextTable::Get().Load({}); });
  const DateTime start(2023, 1, 1, 12);
  // The values sit at the edges between units. A start still in the future counts as 0 minutes,
  // exactly 7 days are still days, and 30 days are 4 weeks while 31 make a month. 730 days after
  // the start is 2024/12/31, one day short of two calendar years because 2024 is a leap year, yet
  // the date already replaces the age.
  const std::vector<std::pair<double, QString>> hoursLater{
      {-30, "0min"},   {0.5, "30min"},    {5, "5h"},        {7 * 24, "7d"},          {30 * 24, "4w"},
      {31 * 24, "1m"}, {364 * 24, "11m"}, {729 * 24, "1y"}, {730 * 24, "2023/01/01"}};
  for (const auto& [hours, text] : hoursLater) {
    EXPECT_EQ(LiveVideoAreaModel::PublishDateAdjustment(start.ToString(), start.AddHours(hours)), text);
  }
}

// The day blocks count the weekday pictures from Sunday, the date groups of the result lists from Monday.
class DayHeadings : public SceneTest {};

TEST_F(DayHeadings, ShowTheDateAndThePictureOfItsWeekday) {
  const auto article = std::make_shared<HomesArticle>(HomesArticle{.article_id = 1, .title = "T"});
  // Saturday to Monday crosses the wrap of both countings: from Sunday, the index starts over
  // between the first two days, and from Monday, between the last two.
  const std::vector<std::tuple<QString, QString, QString>> days{{"2024/05/04", "2024.05.04.", "home/week/sat.png"},
                                                                {"2024/05/05", "2024.05.05.", "home/week/sun.png"},
                                                                {"2024/05/06", "2024.05.06.", "home/week/mon.png"}};
  for (const auto& [date, label, picture] : days) {
    const auto block = std::make_shared<EachDayArticleAreaPresenter>(0);
    block->model.article = {.date = date, .articles = {article}};
    const auto cell = GetTemplate<EachDayArticleAreaView>().Instantiate(scene.Root());
    block->SetView(cell);
    // Comes last, when the model holds its article and the cell is attached.
    block->Initialized();
    EXPECT_EQ(cell->heading->dateText->Text(), label) << date.toStdString();
    EXPECT_EQ(cell->heading->weekImage->Source(), picture) << date.toStdString();
    EXPECT_TRUE(cell->heading->weekImage->isVisible()) << date.toStdString();

    const auto group = GetTemplate<DateArticleLayoutHolderView>().Instantiate(scene.Root());
    Await(
        group->SetUpView({.date = date, .articles = {article}}, std::nullopt, {}, [](const Ref<ArticleBlockView>&) {}));
    EXPECT_EQ(group->heading->dateText->Text(), label) << date.toStdString();
    EXPECT_EQ(group->heading->weekImage->Source(), picture) << date.toStdString();
  }
}

// A day's block in a feed, below a gap of `gapHeight`; the window is 1000 high.
class DayRows : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    TextTable::Get().Load({{"HomeArticleNew", "NEW"}, {"HomeArticleTagFormat", "#{0}"}});
    scroll = Make<ScrollView>(R"(ScrollView {
        width: 750; height: 1000
        property Component gap: Item {}
        VirtualList { objectName: "list"; lookAheadAfter: 5000 }
      })");
    list = Find<VirtualList>("list");
    // Index 0 is the gap and index 1 the day. The sizes are read through `this`, so a test can
    // change `gapHeight` and have the list ask again.
    list->SetSource({.count = [] { return 2; },
                     .size = [this](int index) { return index == 0 ? gapHeight : DayHeight(); },
                     .view = [this](int index) { return index == 0 ? Gap() : Day(); }});
  }
  void TearDown() override {
    TextTable::Get().Load({});
    SceneTest::TearDown();
  }

  static qreal DayHeight() { return FeedMetrics::dateTextHeight + kArticles * FeedMetrics::articleBlockHeight; }
  Ref<Item> Gap() { return list->Cell(Template<>(scroll->property("gap").value<QQmlComponent*>())); }
  Ref<Item> Day() {
    // Keeps the latest cell, which RowIds then searches.
    day = list->Cell(GetTemplate<EachDayArticleAreaView>());
    std::vector<std::shared_ptr<HomesArticle>> articles;
    for (int id = 1; id <= kArticles; ++id) {
      articles.push_back(std::make_shared<HomesArticle>(HomesArticle{.article_id = id, .title = "T"}));
    }
    day->SetupArticles(articles, false, [](const Ref<ArticleBlockView>&) {});
    return day;
  }
  std::vector<int> RowIds() const {
    std::vector<int> ids;
    for (const auto& row : Descendants<ArticleBlockView>(day)) ids.push_back(row->Id());
    return ids;
  }
  // Every row that meets the window has been made.
  bool WindowIsWhole() const {
    const qreal firstTop = gapHeight + FeedMetrics::dateTextHeight;
    size_t wanted = 0;
    for (int row = 0; row < kArticles; ++row) {
      const qreal top = firstTop + row * FeedMetrics::articleBlockHeight;
      // A row that merely touches an edge of the window does not count as meeting it.
      if (top < scroll->Offset().y() + 1000 && top + FeedMetrics::articleBlockHeight > scroll->Offset().y()) {
        // Rows are made from the top down, so the last row in the window needs all those above it
        // too: row index 9 calls for 10 rows.
        wanted = row + 1;
      }
    }
    return RowIds().size() >= wanted;
  }

  static constexpr int kArticles = 10;
  qreal gapHeight = 600;
  Ref<ScrollView> scroll;
  Ref<VirtualList> list;
  Ref<EachDayArticleAreaView> day;
};

TEST_F(DayRows, AreMadeAtOnceInTheWindowAndOneAFrameBeyondIt) {
  // The day now begins 4000 below the window's end, within the look-ahead of 5000, so its cell is
  // made but none of its rows.
  gapHeight = 5000;
  list->Reload();
  EXPECT_EQ(RowIds().size(), 0U);
  // The same view, now in the window.
  gapHeight = 600;
  list->Refresh();
  EXPECT_TRUE(WindowIsWhole());
  const size_t atFirst = RowIds().size();
  // Fewer than all ten, or the next frame would have no row left to add.
  EXPECT_LT(atFirst, 10U);
  StepFrames();
  EXPECT_EQ(RowIds().size(), atFirst + 1);
  // Rows are still to come, and the clock has to keep running for them.
  EXPECT_TRUE(FrameClock::Instance().HasMotion());
  // Jumped to, the end of the day is whole at once.
  scroll->SetOffset({0, gapHeight + DayHeight() - 1000});
  // The offset puts the end of the day at the window's lower edge. No frame is stepped in between,
  // so the missing rows must come with the scroll itself, and in the order of their ids.
  EXPECT_EQ(RowIds(), std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // With no row left to make, the clock must come to rest.
  EXPECT_TRUE(StepUntil([] { return !FrameClock::Instance().HasMotion(); }));
}

}  // namespace
}  // namespace korvel::home
