/*
 * Checks the footer menu and the popups shown at start. The first tests work on plain values: the
 * stored button order, the grid's sizes and drop places, and the choice of popups that are due.
 * The later ones run in the shell, where settings are stored first, then the dialogs are opened,
 * tapped and counted.
 */
#include "contracts/footer.h"

#include <gtest/gtest.h>

#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "footer/menu/extension_presenter.h"
#include "footer/popups/popup_dialog.h"
#include "footer/popups/popup_utility.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/services/localization_manager.h"
#include "platform/text/text_table.h"
#include "support/shell_fixture.h"

namespace korvel::footer {
namespace {

QString TextOf(const std::vector<FooterFeatureButtonModel>& models) {
  std::vector<FooterButtonFeatureType> features;
  for (const auto& model : models) features.push_back(model.feature);
  return MenuOrder::ToText(features);
}

TEST(MenuOrder, KeepsWhatItCanOfAStoredTextAndLosesNoFeature) {
  const QString standard = "11,6,22,23,21,13,10,24,8,14,9,7,3";
  EXPECT_EQ(TextOf(MenuOrder::Default(0).grid), standard);
  // Unknown, negative and overflowing numbers are passed over, as are words, and a repeated number
  // counts at its first place. Features that the text leaves out follow in standard order:
  // "7,7,abc,0,15,3" keeps 7 and 3 and then appends the other eleven. The 12 is not part of the
  // standard order but is kept when stored.
  const std::pair<QString, QString> cases[] = {
      {"", standard},
      {"999,-1,100,99999999999", standard},
      {"12", "12," + standard},
      {"7,7,abc,0,15,3", "7,3,11,6,22,23,21,13,10,24,8,14,9"},
      {" 9, 8", "9,8,11,6,22,23,21,13,10,24,14,7,3"},
  };
  for (const auto& [stored, shown] : cases) EXPECT_EQ(TextOf(MenuOrder::Parse(stored, 0).grid), shown);
}

TEST(MenuOrder, AnEmptyShortcutUsesUpItsPlaceButAnUnreadableOneDoesNot) {
  // Three places are to be filled. The first 0 takes one, x and 100 take none, 6 takes the second
  // and the next 0 the third, so 9 is left to open the grid.
  const MenuOrder order = MenuOrder::Parse("0,x,100,6,0,9", 3);
  EXPECT_EQ(TextOf(order.shortCuts), "6");
  EXPECT_EQ(order.grid.front().feature, FooterButtonFeatureType::Setting);
}

TEST(MenuGrid, FitsItsColumnsAndRows) {
  EXPECT_EQ(MenuGrid::ColumnsFor(767, 128, 32), 4);
  // Five columns of 128 with four gaps of 32 need exactly 768, so one pixel less leaves four. A
  // width below one column still gives one.
  EXPECT_EQ(MenuGrid::ColumnsFor(768, 128, 32), 5);
  EXPECT_EQ(MenuGrid::ColumnsFor(100, 128, 32), 1);
  const MenuGrid grid{.columns = 4, .cellHeight = 100, .rowSpacing = 10};
  EXPECT_EQ(grid.Height(12), 320);
  // The thirteenth button opens a fourth row: 4 * 100 + 3 * 10 = 430.
  EXPECT_EQ(grid.Height(13), 430);
}

TEST(MenuGrid, FindsThePlaceOfADrop) {
  const MenuGrid grid{.columns = 3, .cellHeight = 80, .rowSpacing = 20};
  const std::vector<QPointF> centres{{50, 50}, {150, 50}, {250, 50}, {50, 150}, {150, 150}};
  // Rows part at y = 100, which still belongs to the upper row. A point exactly on a centre goes
  // before that button, one pixel further goes after it. Past the end of the first row the index
  // is 3, the start of the next row, and below the last row it is the count, 5.
  const std::pair<QPointF, int> cases[] = {{{10, -40}, 0}, {{150, 100}, 1}, {{151, 50}, 2}, {{290, 50}, 3},
                                           {{60, 101}, 4}, {{290, 150}, 5}, {{10, 201}, 5}};
  for (const auto& [point, index] : cases) EXPECT_EQ(grid.InsertIndex(centres, point), index);
}

TEST(DuePopups, FollowTheStoredAnswers) {
  const DateTime now(2025, 6, 2, 12);
  const auto popup = [](int id, const char* end = "7/1") { return Popups{.id = id, .start = "6/1", .end = end}; };
  const auto answer = [](const Popups& answered, const QString& time) { return PopupInfo{true, time, answered}; };
  // Popup 2 was answered one second less than a day ago and still rests; popup 3 has rested
  // exactly a day and is due again, as is popup 4 with its unreadable time. Popup 5 was answered
  // just now, but with another end date than the one offered, so the answer no longer holds.
  TempUnavailableJsonList resting{{answer(popup(2), "2025/06/01 12:00:01"), answer(popup(3), "2025/06/01 12:00:00"),
                                   answer(popup(4), "yesterday"), answer(popup(5, "6/15"), now.ToString())}};
  // The end date differs here too, yet popup 6 stays away.
  const UnavailableJsonList never{{popup(6, "6/15")}};

  std::vector<int> due;
  const std::vector offered{popup(1), popup(2), popup(3), popup(4), popup(5), popup(6), popup(1)};
  for (const Popups& each : TakeDuePopups(offered, resting, never, now)) due.push_back(each.id);
  // Popups whose rest is over come first, then the others in the order offered. The second popup 1
  // is dropped.
  EXPECT_EQ(due, (std::vector{3, 4, 1, 5}));

  std::vector<int> kept;
  for (const PopupInfo& each : resting.tempUnavailablePopups) kept.push_back(each.popup.id);
  // The call also removes the ended rests 3 and 4 from the list it was given.
  EXPECT_EQ(kept, (std::vector{2, 5}));
}

using PopupChain = ShellTest;

TEST_F(PopupChain, ShowsEachOnceThroughFurtherChecksAndUnreadableLists) {
  SettingsStore::SetNextDayPopups("{");
  // This is valid JSON but not a list of answers, and it must not be read as the ids 1 and 2.
  SettingsStore::SetNeverAgainPopups("[1, 2]");
  const auto check = [] {
    const auto feed = std::make_shared<HomesArticlesRequestData>();
    feed->result.pop_ups = {{.id = 1}, {.id = 2}};
    AppModel().SetHomesArticles(feed);
    CheckPopups();
    Settle();
    return Children<PopUpDialogView>(&DialogManager::Instance());
  };
  check();
  // One that is cleared away unanswered comes back.
  DialogManager::ClearDialogs();
  Settle();
  for (int answered = 0; answered < 2; ++answered) {
    check();
    // Checking again while a popup is open must not add another one.
    const auto open = check();
    ASSERT_EQ(open.size(), 1U);
    Tap(open.front()->closeButton);
  }
  EXPECT_TRUE(check().empty());
}

// The menu with the texts as they ship.
class FooterMenu : public ShellTest {
 protected:
  FooterMenu() { TextTable::Get().Load(LocalizationManager::ParseTable(ShippedTexts())); }
  ~FooterMenu() override { TextTable::Get().Load({}); }
};

// The app sells no coins, so the coin-shop button that a stored order may still hold opens no shop: it says so.
TEST_F(FooterMenu, AStoredCoinShopButtonSaysThatCoinsAreNotSold) {
  SettingsStore::SetFooterButtonsOrder("12");
  QQmlComponent source(&Scene::Instance().Engine());
  source.setData("import Korvel.Footer; FooterExtensionMenu { width: 450 }", QUrl());
  const auto menu = Template<FooterExtensionView>(&source).Instantiate(Scene::Instance().Root());
  const auto presenter = std::make_shared<FooterExtensionPresenter>();
  presenter->Initialized(menu);
  menu->SetupOpenMenuAllView();
  Settle();
  const auto buttons = Descendants<FooterFeatureButtonView>(menu);
  const auto shop = std::ranges::find_if(
      buttons, [](const auto& button) { return button->feature == FooterButtonFeatureType::Purchase; });
  // The search result is dereferenced below, so a missing button has to end the test here.
  ASSERT_NE(shop, buttons.end());
  Tap((*shop)->button);

  const auto notices = Children<CommonDialogView>(&DialogManager::Instance());
  ASSERT_EQ(notices.size(), 1U);
  EXPECT_EQ(notices.front()->title->Text(), "購入");
  EXPECT_EQ(notices.front()->content->Text(), "このアプリではコインを購入できません。");
  Tap(notices.front()->closeButton);
  EXPECT_TRUE(Children<CommonDialogView>(&DialogManager::Instance()).empty());
}

}  // namespace
}  // namespace korvel::footer
