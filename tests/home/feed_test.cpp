#include "home/blocks/live_video_area.h"
#include "home/categories_model.h"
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
  const ScopeGuard unload([] { TextTable::Get().Load({}); });
  const DateTime start(2023, 1, 1, 12);
  const std::vector<std::pair<double, QString>> hoursLater{
      {-30, "0min"},   {0.5, "30min"},    {5, "5h"},        {7 * 24, "7d"},          {30 * 24, "4w"},
      {31 * 24, "1m"}, {364 * 24, "11m"}, {729 * 24, "1y"}, {730 * 24, "2023/01/01"}};
  for (const auto& [hours, text] : hoursLater) {
    EXPECT_EQ(LiveVideoAreaModel::PublishDateAdjustment(start.ToString(), start.AddHours(hours)), text);
  }
}

}  // namespace
}  // namespace korvel::home
