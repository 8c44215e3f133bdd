/*
 * Checks how the tag catalogue lays out and ticks tags, when an edited tab counts as changed, and
 * which words the search history keeps. RowsOf turns a catalogue into a short string, so a whole
 * layout compares at once. The history lives behind static calls, so its test opens a store in a
 * fresh folder before saving.
 */
#include <QTemporaryDir>

#include "api/settings_store.h"
#include "home/search/search_history.h"
#include "home/tabs/tag_models.h"
#include "support/fixtures.h"

namespace korvel::home {
namespace {

using testing::ElementsAre;

auto Records(const std::vector<int>& ids) {
  std::vector<std::shared_ptr<NewsCategoryWordTagData>> records;
  for (const int id : ids) records.push_back(std::make_shared<NewsCategoryWordTagData>(id, QString::number(id)));
  return records;
}

// A heading is "P" for pick-ups, "H" for populars or "-" for the rest.
QString RowsOf(const NewsCategoryTagsListModel& model) {
  QString rows;
  for (int index = 0; const auto row = model.GetViewModelByIndex(index); ++index) {
    rows += !row->IsHeader ? row->Word : row->IsPickUp ? "P" : row->IsPopular ? "H" : "-";
  }
  return rows;
}

TEST(TagCatalogue, LeavesOutEmptySectionsAndTagsShownAbove) {
  using Ids = std::vector<int>;
  // Populars may repeat a pick-up, but classics drop what stands above them: pick-up 2, populars
  // 2, 1 and classics 1, 2 give P2H21, without a third heading.
  const std::vector<std::tuple<Ids, Ids, Ids, QString>> cases{
      {{}, {}, {}, ""}, {{}, {}, {1, 2, 1}, "-12"}, {{3}, {}, {1, 2, 3}, "P3-12"}, {{2}, {2, 1}, {1, 2}, "P2H21"}};
  for (const auto& [pickUps, populars, classics, rows] : cases) {
    NewsCategoryTagsListModel model;
    model.SetModelData({.pickups = Records(pickUps), .populars = Records(populars), .classics = Records(classics)}, 0);
    EXPECT_EQ(RowsOf(model), rows);
    // Each row adds one character here, so a string position is a row index: tag 2 in P2H21 is
    // first at 1, and an absent tag gives -1.
    EXPECT_EQ(model.GetViewModelIndexByTagId(2), rows.indexOf('2'));
  }
}

TEST(TagCatalogue, TicksOnlyTagsOfTheFullListAndKeepsItsOrder) {
  NewsCategoryTagsListModel model;
  model.SetModelData({.pickups = Records({9, 3}), .classics = Records({1, 2, 3})}, 0);
  // 9 is only a pick-up and 7 is in no section, so neither comes back.
  model.SetSelectedTags({3, 9, 7, 1});
  EXPECT_THAT(TagIdsOf(model.SelectedTags()), ElementsAre(1, 3));
}

TEST(TabEditModel, ComparesTheSetOfTagsAndTheNameAsShown) {
  const auto ticked = [](const std::vector<int>& ids) {
    NewsCategoryTabEditModel other;
    other.SetModelData({.tags = Records(ids)}, 3);
    return other.tags;
  };
  NewsCategoryTabEditModel model;
  model.SetModelData({.tags = Records({1, 2}), .name = "a"}, 3);
  model.UpdateSelectTags(ticked({2, 1}));
  EXPECT_FALSE(model.IsModefy("a"));
  EXPECT_TRUE(model.IsModefy("b"));
  model.UpdateSelectTags(ticked({1, 3}));
  EXPECT_TRUE(model.IsModefy("a"));

  // The name is compared as cut to 12 characters, so the 15 given here equal their first 12.
  model.SetModelData({.name = "123456789012345"}, 3);
  EXPECT_FALSE(model.IsModefy("123456789012"));
}

TEST(SearchHistory, KeepsTheThirtyNewestWordsOnce) {
  const QTemporaryDir folder;
  SettingsStore::Open(folder.filePath("settings"));
  // The second "a" keeps its old place, "c,d" is left out because the comma separates stored
  // words, and "A" counts as another word than "a".
  for (const char* word : {"a", "b", "a", "c,d", "A"}) SearchHistory::SaveWord(word);
  EXPECT_EQ(SettingsStore::GetHomeArticleSearchHistory(), "a,b,A");
  // Despite its name, RemoveWord is expected to move a stored word to the newest end, and to leave
  // the list alone for an unknown one.
  SearchHistory::RemoveWord("a");
  SearchHistory::RemoveWord("z");
  EXPECT_EQ(SettingsStore::GetHomeArticleSearchHistory(), "b,A,a");

  QStringList overgrown;
  for (int number = 1; number <= 33; ++number) overgrown << QString::number(number);
  SettingsStore::SetHomeArticleSearchHistory(overgrown.join(','));
  SearchHistory::SaveWord("new");
  // Of 33 stored words the oldest four go: 5 to 33 are 29 words, and the new one makes 30.
  EXPECT_EQ(SettingsStore::GetHomeArticleSearchHistory(), overgrown.mid(4).join(',') + ",new");
}

}  // namespace
}  // namespace korvel::home
