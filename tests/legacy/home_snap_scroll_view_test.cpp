/*
 * Drags a finger over a paged view inside a vertical list and checks which of the two moves, and
 * how many pages a sideways drag turns.
 */
#include "legacy/home/home_snap_scroll_view.h"

#include "platform/ui/finger.h"
#include "support/fixtures.h"

namespace korvel::legacy {
namespace {

class HomeSnapScroll : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    list = Make<ScrollView>(R"(import Korvel.Legacy
      ScrollView {
        id: list; width: 750; height: 1000
        HomeSnapScrollView { width: 750; height: 3000; pageSize: 200; maxPage: 4; parentScrollRect: list }
      })");
    pages = Descendants<HomeSnapScrollView>(list).at(0);
  }

  Ref<ScrollView> list;
  Ref<HomeSnapScrollView> pages;
  Finger finger;
};

TEST_F(HomeSnapScroll, TurnsAsManyPagesAsTheDragHasCovered) {
  struct Case {
    int from;
    qreal drag;
    int to;
  };
  // The drag divided by the page size of 200 is rounded and the result kept within 0 to 3: -360 is
  // 1.8 pages, so page 0 goes to 2, while page 2 stops at 3.
  for (const auto [from, drag, to] :
       {Case{0, -80, 0}, {0, -150, 1}, {0, -360, 2}, {2, -360, 3}, {3, -200, 3}, {3, 360, 1}, {0, 200, 0}}) {
    pages->page = from;
    pages->RefreshPage(false);
    finger.Fling({375, 500}, {drag, 0}, 500);
    EXPECT_EQ(pages->page, to) << "from " << from << " by " << drag;
  }
}

TEST_F(HomeSnapScroll, HandsAnUprightDragToItsList) {
  // The 200 sideways would be enough to turn a page, but the larger upright part gives the drag to
  // the list.
  finger.Drag({375, 800}, {-200, -500});
  EXPECT_EQ(pages->page, 0);
  EXPECT_GT(list->Offset().y(), 400);
}

}  // namespace
}  // namespace korvel::legacy
