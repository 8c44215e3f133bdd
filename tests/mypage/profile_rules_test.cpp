/*
 * Checks three profile rules on plain data: when a newer app version is offered, which badges
 * count as owned, and how title awards are listed, chosen and removed. Owning builds the awards
 * for the title tests.
 */
#include <gtest/gtest.h>

#include "mypage/badges/badge_model.h"
#include "mypage/settings/setting_rows.h"
#include "mypage/titles/title_model.h"

namespace korvel::mypage {
namespace {

TEST(VersionRow, OffersOnlyAComparableNewerVersion) {
  // Parts are compared as numbers from the left, so 10 beats 9. An "x" matters only when reached:
  // 1.3.x is decided by the 3, but 1.2.x against 1.2.3 is not comparable.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"1.2.3", "1.2.4", true},   {"1.9.9", "1.10.0", true}, {"1.2.3", "1.3.x", true},  {"2.0.0", "1.5.0", false},
      {"1.10.0", "1.9.9", false}, {"1.2", "1.2.1", false},   {"1.2.3", "1.2.x", false}, {"1.2.3", "1.2.3", false}};
  for (const auto& [installed, latest, offered] : cases) {
    EXPECT_EQ(MyPageVersionView::IsUpdate(installed, latest), offered) << installed << " to " << latest;
  }
}

TEST(BadgeList, OwnsOnlyBadgesWithAReadableDate) {
  const UsersGetBadgesResultData result{.master_badges = {{.id = 1}, {.id = 2}},
                                        .user_badges = {{1, "2025/05/01 10:00:00"}, {2, "2025-05-01 10:00:00"}}};
  MyPageBadgeListModel model;
  model.SetModelData(result, true);
  ASSERT_EQ(model.Badges.size(), 2u);
  EXPECT_TRUE(model.Badges[0].BadgeAchieved);
  EXPECT_FALSE(model.Badges[1].BadgeAchieved);
}

MyPageAnotherNameAddendum Owning(const QStringList& readings) {
  MyPageAnotherNameAddendum addendum;
  for (int id = 1; const QString& reading : readings) {
    addendum.master_awards.push_back({.id = id, .name = "award", .ruby = reading});
    // The id rises only here, after both lists have used it, so the user owns precisely the awards
    // listed.
    addendum.user_awards.push_back({.master_award_id = id++});
  }
  addendum.master_conjunctions = {{.id = 1, .text = "の"}};
  return addendum;
}

TEST(TitleModel, ListsKanaThenLettersThenNumbersThenTheRest) {
  const MyPageAnotherNameModel model(Owning({"ぁ", "７", "b", "き", "A", "カ", "", "あ"}));
  QStringList readings;
  for (const auto& choice : model.Choices(TitleSlot::Award1)) readings << choice.AwardRuby;
  // The first empty reading is the entry that removes an award, the second the award without a
  // reading. Katakana sorts among hiragana, and the small ぁ falls to the rest.
  EXPECT_EQ(readings.join(',').toStdString(), ",,あ,カ,き,A,b,７,ぁ");
  EXPECT_TRUE(model.Choices(TitleSlot::Award1).front().ForRemoveData());
}

TEST(TitleModel, ALoneFirstAwardCanBeRemovedWhenEmptySlotsArriveAsZero) {
  auto addendum = Owning({"あ"});
  addendum.equippedAward1 = 1;
  MyPageAnotherNameModel model(addendum);
  // Choosing the equipped award again takes it off, and a title left empty this way is valid.
  // Choosing it once more restores the start.
  model.Choose(1);
  EXPECT_TRUE(model.IsModify() && model.IsValid());
  model.Choose(1);
  EXPECT_FALSE(model.IsModify());
}

}  // namespace
}  // namespace korvel::mypage
