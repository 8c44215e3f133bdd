/*
 * Checks the small shared parts that screens are put together from: tabs bound to a pager, lists
 * filled from data, header buttons and the script that marks support links. Each test builds its
 * piece in the scene, works it as a screen would, and looks at the state that is left. Doing the
 * same thing twice is a common theme, since screens refill lists and run scripts again.
 */
#include "framework/services/help/help_button.h"
#include "framework/services/help/support_pages.h"
#include "framework/services/search/home_search_button.h"
#include "framework/shared/rows.h"
#include "framework/shared/tabs.h"
#include "platform/ui/finger.h"
#include "platform/web/web_view.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;
using SharedPiecesTest = SceneTest;

TEST_F(SharedPiecesTest, TabsFollowThePagerAndReportOnlyRealChanges) {
  const auto root = Make(R"(import Korvel.Shell
    Column {
      width: 750
      TabRow { TabButton { text: "a" } TabButton { text: "b" } }
      BaseSnapScrollView { width: 750; height: 400; Item { width: 1500; height: 400 } }
    })");
  LayoutNow(root);
  const auto pager = Descendants<BaseSnapScrollView>(root).at(0);
  const auto tabs = Descendants<LabelButton>(root);
  std::vector<int> shown;
  // BindTabs reports the page at hand right away, which is the 0 in the expected list.
  BindTabs(pager, tabs, [&](int page) { shown.push_back(page); });

  Finger finger;
  // The pager holds 1500 / 750 = 2 pages. The first drag reaches page 1; the second finds no
  // further page and must not be reported.
  for (const qreal distance : {-300, -300}) {
    finger.Drag(Finger::CenterOf(pager), {distance, 0});
    StepMs(600);
  }
  EXPECT_THAT(shown, ElementsAre(0, 1));
  EXPECT_TRUE(tabs[1]->selected && !tabs[0]->selected);
}

TEST_F(SharedPiecesTest, RefilledRowsAreMeasuredWithoutTheOldOnes) {
  const auto list = Make("Column {}");
  const auto emptyState = Make("Item {}");
  QQmlComponent row(&scene.Engine());
  row.setData("import QtQuick\nItem { width: 10 }", {});
  const auto fill = [&](const std::vector<int>& heights) {
    FillRows(
        list, Template<>(&row), heights, [](const Ref<Item>& item, int height) { item->setHeight(height); },
        emptyState);
    // Read right after filling, with no frame in between. Old rows must be out of the layout by
    // then, or the second fill would measure 35 or more instead of 5.
    return std::pair(list->height(), emptyState->isVisible());
  };

  EXPECT_EQ(fill({10, 20}), std::pair(30.0, false));
  EXPECT_EQ(fill({5}), std::pair(5.0, false));
  EXPECT_EQ(fill({}), std::pair(0.0, true));
}

TEST_F(SharedPiecesTest, TheHeaderButtonsComeWired) {
  EXPECT_TRUE(Make<HelpButton>("import Korvel.Shell\nHelpIconButton {}")->button->OnClick.HasHandlers());
  const auto search = Make<HomeSearchButton>("import Korvel.Shell\nSearchIconButton {}");
  // Unlike the help button, which has its handler once it is made, the search button is checked
  // after this call.
  search->Initialized();
  EXPECT_TRUE(search->button->OnClick.HasHandlers());
}

TEST_F(SharedPiecesTest, OnlySupportLinksAreMarkedAndOnlyOnce) {
  const auto page = WebView::Create(scene.Root());
  page->LoadHtml(
      "<a href='https://toys.example/help?id=1'></a><a href='https://x.example/?https://toys.example/help'></a>");
  const QString script = MarkSupportLinksScript({{"https://toys.example/help", "Toys"}});
  page->EvaluateJS(script);
  // The second run must leave the marked link alone and not put appbridge: in front of it again.
  // The other link has the support address only in its query, so it stays as it is.
  page->EvaluateJS(script);
  EXPECT_EQ(Await(page->Evaluate("[...document.links].map(link => link.href).join(' ')")).toString(),
            "appbridge:https://toys.example/help?id=1 https://x.example/?https://toys.example/help");
}

}  // namespace
}  // namespace korvel
