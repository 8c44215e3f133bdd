/*
 * Drives scroll views, pagers, recycled lists and tweens with a simulated finger and a stepped
 * clock, then checks offsets, pages and event counts. Most tests build a small QML scene through
 * the fixture, act on it with finger, and step time until motion has ended before they read a
 * position. The nested strip, list and carousel serve the tests on how one drag is shared out
 * between views. Expected positions follow from the sizes written in the QML, so a changed size
 * there needs its numbers changed below as well.
 */
#include "framework/scroll/dynamic_scroll_rect.h"
#include "framework/scroll/header_operation.h"
#include "framework/scroll/infinite_scroll.h"
#include "framework/scroll/reload_object.h"
#include "framework/scroll/scroll_triggers.h"
#include "framework/scroll/scroll_view_utility.h"
#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/finger.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

class ScrollFamily : public SceneTest {
 protected:
  template <class T>
  Ref<T> Build(const QByteArray& qml) {
    // Layout is forced here because the tests read offsets and press on points right after
    // building, before a frame has run.
    const auto item = Make<T>("import Korvel.Shell\n" + qml);
    LayoutNow(item);
    return item;
  }

  // Three pages, of which the first is a list with a carousel at its top.
  void BuildStrip() {
    // The parentScrollRect links form the chain carousel, list, strip, along which a drag can be
    // handed outwards. The list takes 750 of the row's width and the blank Item 1500, so the strip
    // has pages at 0, 750 and 1500.
    strip = Build<SnapScrollView>(R"(SnapScrollView {
      id: strip; width: 750; height: 1000; maxPage: 2; canGoLeft: true
      Row {
        ChildScrollRect {
          id: list; objectName: "list"; width: 750; height: 1000; parentScrollRect: strip
          BaseSnapScrollView {
            objectName: "carousel"; width: 750; height: 400; maxPage: 3; parentScrollRect: list; scrollAccFactor: 1.36
          }
          Item { height: 5000 }
        }
        Item { width: 1500; height: 1000 }
      }
    })");
    list = Find<ChildScrollRect>("list");
    carousel = Find<BaseSnapScrollView>("carousel");
  }

  // Whatever events a test counts share the one counter, so a test that needs two separate counts
  // keeps the second in a local variable.
  void Count(Event<>& event) {
    event.Subscribe(test, [this] { ++raised; });
  }

  // Also fails the test if motion doesn't end, so an animation that never stops is reported here
  // and not as a wrong offset later.
  static void Settle() {
    EXPECT_TRUE(StepUntil([] { return !FrameClock::Instance().HasMotion(); }));
  }

  // The carousel is 400 high at the top of the list, so y 300 lands on it and y 600 lands on the
  // list below.
  static constexpr QPointF kOnCarousel{375, 300};
  static constexpr QPointF kOnList{375, 600};

  Finger finger;
  Ref<SnapScrollView> strip;
  Ref<ChildScrollRect> list;
  Ref<BaseSnapScrollView> carousel;
  int raised = 0;
  // Declared last and therefore destroyed first, while the counter that the subscribed handlers
  // write to still exists.
  Lifetime test;
};

TEST_F(ScrollFamily, DragGoesToTheViewOfItsDirection) {
  struct Case {
    QPointF from;
    QPointF distance;
    int stripPage;
    int carouselPage;
    bool listMoves;
  };
  BuildStrip();
  // The list wins a slanted drag earlier than its angle suggests: {-300, -200} is mostly sideways,
  // yet scrolls the list and leaves the strip on page 0. On the carousel {-300, -100} is flat
  // enough to turn its page, while {-100, -280} goes to the list. The short {0, -45} must leave
  // the list at 0 once all has settled.
  for (const Case& c : {Case{kOnList, {-300, 0}, 1, 0, false}, Case{kOnList, {0, -300}, 0, 0, true},
                        Case{kOnList, {-300, -200}, 0, 0, true}, Case{kOnList, {0, -45}, 0, 0, false},
                        Case{kOnCarousel, {-300, -100}, 0, 1, false}, Case{kOnCarousel, {-100, -280}, 0, 0, true}}) {
    SCOPED_TRACE(QDebug::toString(c.from).toStdString() + QDebug::toString(c.distance).toStdString());
    finger.Drag(c.from, c.distance);
    Settle();
    EXPECT_EQ(strip->Offset().x(), 750 * c.stripPage);
    EXPECT_EQ(carousel->Offset().x(), 750 * c.carouselPage);
    EXPECT_EQ(list->Offset().y() > 0, c.listMoves);
    EXPECT_FALSE(strip->IsDrag() || list->IsDrag() || carousel->IsDrag());

    // All cases run on the same three views, so pages and offset go back to the start, without
    // animation, before the next drag.
    strip->page = carousel->page = 0;
    strip->RefreshPage(false);
    carousel->RefreshPage(false);
    ScrollViewUtility::ScrollToTop(list);
  }
}

// 300 units in 300 ms make 1000 per second, and the factor 1.36 turns that into 1360. A fling that
// starts on the carousel reaches the list through its parent link; if both views applied the
// factor, the result would be about 1850.
TEST_F(ScrollFamily, FlingIsScaledOnce) {
  BuildStrip();
  carousel->isParentControlVelocity = true;
  for (const QPointF from : {kOnList, kOnCarousel}) {
    ScrollViewUtility::ScrollToTop(list);
    finger.Fling(from, {0, -300}, 300);
    EXPECT_NEAR(list->Velocity().y(), 1360, 1);
  }
}

TEST_F(ScrollFamily, PagesAreNeverLeftHalfWay) {
  BuildStrip();
  carousel->page = 1;
  // The page turn is still animating when the vertical drag begins. That drag must not freeze the
  // carousel between 0 and 750.
  carousel->RefreshPage(true);
  finger.Drag(kOnCarousel, {0, -200});
  Settle();
  EXPECT_EQ(carousel->Offset().x(), 750);

  finger.Press(kOnList);
  finger.Slide({-200, 0});
  // The list under the finger goes away in the middle of a drag that has already pulled the strip.
  // The strip must still learn that the drag is over and return to page 0.
  Destroy(list);
  StepFrames();
  finger.Release();
  Settle();
  EXPECT_EQ(strip->Offset().x(), 0);
}

TEST_F(ScrollFamily, PagerTurnsOnDistanceOrFlickAndStaysWithinItsPages) {
  BuildStrip();
  Count(carousel->OnPageChanged);
  struct Case {
    qreal distance;
    double ms;
    int page;
  };
  // Each case starts on the page where the one before ended. From page 0, 40 units in 4000 ms are
  // too short and too slow, but the same 40 in 100 ms count as a flick. 100 units turn the page
  // even over 9000 ms. The -300 on page 2 stays there, since maxPage 3 makes 2 the last index.
  for (const Case& c : {Case{300, 300, 0}, Case{-40, 4000, 0}, Case{-40, 100, 1}, Case{-100, 9000, 2},
                        Case{-300, 300, 2}, Case{300, 300, 1}}) {
    finger.Drag(kOnCarousel, {c.distance, 0}, c.ms);
    Settle();
    EXPECT_EQ(carousel->Offset().x(), 750 * c.page) << c.distance << " in " << c.ms;
  }
  // Six drags raise six events, including those that end on the page they began on.
  EXPECT_EQ(raised, 6);
}

TEST_F(ScrollFamily, WalkThroughEndsOnItsLastPageWhenGivenThePageCount) {
  BuildStrip();
  // BuildStrip sets maxPage to 2 for the same three pages; here it is the page count, one more
  // than the last index. The strip must still stop at 1500, which is page 2, and not run on to an
  // empty fourth page.
  strip->maxPage = 3;
  strip->canSkip = true;
  Count(strip->OnPageClose);
  // Four moves and a fling are more than the two turns needed to reach the end, yet OnPageClose
  // may be raised just once.
  for (int tap = 0; tap < 4; ++tap) strip->RightMovePage();
  Settle();
  finger.Fling(kOnList, {-300, 0});
  Settle();
  EXPECT_EQ(strip->Offset().x(), 1500);
  EXPECT_EQ(raised, 1);

  strip->canGoLeft = false;
  finger.Fling(kOnList, {300, 0});
  EXPECT_EQ(strip->page, 2);
}

// The list has 1200 of content in a height of 1000, so it can scroll by 200. Of a 500 drag it
// takes those 200 and hands the rest on to the outer view, with tolerances for what is lost on the
// way. When the finger turns back, the list scrolls again and the outer view lets go of the drag.
TEST_F(ScrollFamily, ListPassesItsOverflowOnAndTakesTheDragBack) {
  const auto outer = Build<ScrollView>(R"(ScrollView {
    width: 750; height: 1000
    ChildScrollRect { objectName: "list"; anchors.fill: parent; passParentOverflowScroll: true; Item { height: 1200 } }
    Item { height: 3000 }
  })");
  list = Find<ChildScrollRect>("list");
  // The outer view scrolls in the same direction as the list, and is made known to it by this call
  // instead of the QML property used in BuildStrip.
  list->SetParentScrollRectOfSameScrollDirection(outer);
  finger.Press(kOnList);
  finger.Slide({0, -500});
  EXPECT_NEAR(list->Offset().y(), 200, 20);
  EXPECT_NEAR(outer->Offset().y(), 250, 50);
  finger.Slide({0, 100});
  EXPECT_LT(list->Offset().y(), 150);
  EXPECT_FALSE(outer->IsDrag());
}

TEST_F(ScrollFamily, ClampedSideHoldsAndFixedAreaDragsItsView) {
  Build<Item>(R"(Item {
    SideClampableScrollRect { id: sheet; objectName: "sheet"; width: 750; height: 400; clampedTop: true }
    FixScrollRect { y: 400; width: 750; height: 400; mainScroll: sheet }
  })");
  const auto sheet = Find<ScrollView>("sheet");
  // Both drags start at y 600, on the fixed area that spans 400 to 800, and not on the sheet
  // itself. They move the sheet through mainScroll, and clampedTop stops the downward one at 0.
  finger.Drag(kOnList, {0, 200});
  EXPECT_EQ(sheet->Offset().y(), 0);
  finger.Drag(kOnList, {0, -200});
  EXPECT_GT(sheet->Offset().y(), 0);
}

TEST_F(ScrollFamily, TriggersFireNearAndPastTheBottomByFingerAndWheel) {
  const auto view = Build<ScrollEventCapturer>(R"(ScrollEventCapturer {
    width: 750; height: 1000; addArticleThresholdScrollValue: 0.25
    ScrollRectPullActionController { objectName: "pull"; actionType: ScrollRectPullActionController.Bottom; tensile: 60 - 1000 }
    Item { height: 2000 }
  })");
  int nearBottom = 0;
  view->ScrolledToThresholdEvent.Subscribe(test, [&] { ++nearBottom; });
  Count(Find<ScrollRectPullActionController>("pull")->OnEndDragEvent);
  // The content is 2000 high in a view of 1000, so the range is 1000. A drag of 700 leaves about
  // 0.3 of it, still above the threshold of 0.25, and one wheel step crosses it.
  finger.Drag(kOnList, {0, -700});
  EXPECT_EQ(nearBottom, 0);
  finger.Wheel(kOnList, -1);
  EXPECT_EQ(nearBottom, 1);
  // The first of these drags does not pull far enough past the bottom to count, the second does. A
  // wheel step there counts as a pull too, though no finger is lifted.
  finger.Drag(kOnList, {0, -200});
  EXPECT_EQ(raised, 0);
  finger.Drag(kOnList, {0, -200});
  EXPECT_EQ(raised, 1);
  finger.Wheel(kOnList, -1);
  EXPECT_EQ(raised, 2);
}

TEST_F(ScrollFamily, HeaderTapReturnsFromAChildToTheTop) {
  const auto view = Build<ScrollView>(R"(ScrollView {
    width: 750; height: 1000
    Item { y: 1000; height: 3000; Item { objectName: "row"; y: 500; height: 200 } }
  })");
  // The row ends at 1000 + 500 + 200 = 1700, and less the viewport of 1000 that gives 700. Its top
  // at 1500 is half of the 3000 that can be scrolled, hence 0.5.
  ScrollViewUtility::ScrollToChildBottom(view, Find("row"));
  EXPECT_NEAR(view->Offset().y(), 700, 0.01);
  EXPECT_EQ(ScrollViewUtility::ScrollToChildTop(view, Find("row")), 0.5);

  const auto header = GetTemplate<HeaderOperation>().Instantiate(scene.Root());
  header->SetScrollRect(view);
  // Setting the same view again must not add a second handler: OnReturnTop is raised once in all,
  // although two taps follow.
  header->SetScrollRect(view);
  header->ResizeReactionArea(100, 100);
  Count(header->OnReturnTop);
  finger.Tap({50, 50});
  finger.Tap({375, 50});
  StepMs(65);
  EXPECT_EQ(view->Offset().y(), 0);
  EXPECT_EQ(raised, 1);
}

TEST_F(ScrollFamily, LongPullReloadsOnceAndEndsEvenWhenTheReloadFails) {
  Build<Item>(R"(ChildScrollRect {
    width: 750; height: 1000
    ReloadSpinner { objectName: "spinner"; column: rows }
    Column { id: rows; objectName: "rows"; Item { width: 750; height: 300 } }
  })");
  const auto spinner = Find<ReloadObject>("spinner");
  // Stays open until the test settles it, which keeps the reload running through the second long
  // pull.
  const TaskSource<> answer;
  spinner->ReloadOnPull([&] {
    ++raised;
    return answer.GetTask();
  });
  const auto pull = [&](qreal distance) {
    finger.Drag(kOnCarousel, {0, distance});
    Settle();
  };
  // 300 is too short to start a reload. 700 is enough, but not while LockReload is set.
  pull(300);
  spinner->LockReload = true;
  pull(700);
  EXPECT_EQ(raised, 0);

  spinner->LockReload = false;
  pull(700);
  // The second long pull comes while the first reload is still waiting for its answer, so it must
  // not start another.
  pull(700);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(spinner->ContentCount(), 2);
  // A reload may clear the rows it is about to replace. The spinner has to survive that, so that
  // it can be hidden when the task ends, here by an error and without a further frame.
  DestroyChildren(Find("rows"));
  StepFrames();
  EXPECT_TRUE(spinner->reloadObject->isVisible());
  answer.SetError(HandledError("offline"));
  EXPECT_FALSE(spinner->reloadObject->isVisible());
}

// Rows are 90 high with a spacing of 10 below a padding of 400, so entry i stands at 400 + 100 *
// i. Thirteen row items serve all 100 entries, and the jumps in both directions force them to be
// reused.
TEST_F(ScrollFamily, RecyclingListAlwaysCoversItsViewportWithTheSameRows) {
  const auto view = Build<ScrollView>(R"(ScrollView {
    width: 750; height: 1000
    DynamicScrollRect { objectName: "rows"; topPadding: 400; spacing: 10; itemBase: DynamicScrollItem { height: 90 } }
  })");
  const auto rows = Find<DynamicScrollRect>("rows");
  std::map<Item*, int> entryOf;
  rows->OnUpdateItemEvent.Subscribe(test, [&](int index, const Ref<Item>& row) { entryOf[row.Get()] = index; });
  Count(rows->OnReachedThresholdEvent);
  rows->Initialized();
  rows->ExpandMaxItemCount(100);

  for (const int offset : {450, 8000, 3000, 420, 9400}) {
    EXPECT_EQ(raised, 0);
    view->SetOffset(QPointF(0, offset));
    StepFrames(2);
    std::set<int> shown;
    for (const auto& [row, index] : entryOf) {
      // entryOf keeps the last entry given to a row item, even when that item is now hidden or
      // elsewhere. Only rows that are visible and stand at their entry's place count as shown.
      if (row->isVisible() && row->y() == 400 + 100 * index) shown.insert(index);
    }
    // At offset 450 the first sample is (450 - 400) / 100 = 0, so entry 0 must still be there
    // although half of it has scrolled out.
    for (int y = offset; y < offset + 1000; y += 50) EXPECT_TRUE(shown.contains((y - 400) / 100)) << y;
    EXPECT_LT(*shown.rbegin(), 100);
  }
  // The check at the head of the loop sees 0 before each jump, so both raises belong to the last
  // one, to 9400.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(entryOf.size(), 13U);
}

TEST_F(ScrollFamily, EndlessStripRotatesOneItemPerFinishedMove) {
  const auto ring = Build<InfiniteSnapScroll>(R"(InfiniteSnapScroll {
    content: items; childWidth: 100; itemSpacing: 0
    Item { id: items; Item { objectName: "first" } Item { x: 100 } Item { x: 200 } }
  })");
  ring->MoveRight();
  // Comes while the first move is still running and is dropped, so the content ends at -100 and
  // not -200. The first item has gone round to 300, behind the one at 200.
  ring->MoveRight();
  Settle();
  EXPECT_EQ(ring->content->x(), -100);
  EXPECT_EQ(Find("first")->x(), 300);
  ring->MoveLeft();
  Settle();
  EXPECT_EQ(ring->content->x(), 0);
  EXPECT_EQ(Find("first")->x(), 0);
}

TEST_F(ScrollFamily, EndlessRowStillFillsTheScreenAfterLongDrags) {
  const auto row = Build<InfiniteScroll>(R"(InfiniteScroll {
    width: 750; height: 400; bookScrollContent: items
    InfiniteScrollContent {
      id: items; anchors.fill: parent
      Item { width: 400 } Item { width: 400 } Item { width: 400 } Item { width: 400 }
    }
  })");
  row->bookScrollContent->InitializeScrollContent();
  row->InitializeScroll();
  // The second drag starts from about 3000, so 7000 the other way ends near -4000. Four items of
  // 400 are 1600 wide, so they must go round many times to keep the 750 screen filled, and front
  // and back must remain the outermost ones.
  for (const qreal distance : {-3000, 7000}) {
    finger.Drag(kOnCarousel, {distance, 0}, 2000);
    const auto items = Children(row->bookScrollContent);
    EXPECT_NEAR(row->Offset().x(), distance < 0 ? 3000 : -4000, 100);
    EXPECT_LE(items.front()->x(), row->Offset().x());
    EXPECT_GE(items.back()->x() + 400, row->Offset().x() + 750);
  }
}

TEST_F(ScrollFamily, EasingFollowsThePlainCurves) {
  struct Case {
    Ease ease;
    qreal t;
    qreal expected;
  };
  // The last argument is the duration, so t 0.25 of 0.5 is half way: OutQuart gives 1 - 0.5^4 =
  // 0.9375 and InExpo gives 2^-5 = 0.03125. The ends are exact, as InExpo must start at 0 and not
  // at 2^-10.
  for (const Case& c : {Case{Ease::OutQuart, 0.25, 0.9375}, Case{Ease::InExpo, 0, 0}, Case{Ease::InExpo, 0.25, 0.03125},
                        Case{Ease::OutExpo, 0.25, 0.96875}, Case{Ease::OutExpo, 0.5, 1},
                        Case{Ease::InOutExpo, 0.125, 0.015625}, Case{Ease::InOutExpo, 0.375, 0.984375},
                        Case{Ease::InOutQuad, 0.375, 0.875}, Case{static_cast<Ease>(22), 0.25, 0}}) {
    EXPECT_DOUBLE_EQ(TweenAnchorPosition::EvaluateProgress(c.t, c.ease, 0.5), c.expected) << static_cast<int>(c.ease);
  }
}

TEST_F(ScrollFamily, TweenSpendsItsDelayOnceAndGoesBackAndForth) {
  const auto item = Make("Item {}");
  TweenAnchorPosition tween;
  tween.delay = 0.29;
  tween.duration = 0.49;
  tween.loop = Loop::PingPong;
  tween.Run(item, {100, 0});
  // The delay falls within the first 300 ms, and each later step of 500 ms covers one leg of 490
  // ms. If the delay were spent again on each leg, a leg would take 780 ms and x would be caught
  // half way.
  for (const auto& [ms, x] : {std::pair(300, 0), {500, 100}, {500, 0}, {500, 100}}) {
    StepMs(ms);
    EXPECT_EQ(item->x(), x);
  }
}

}  // namespace
}  // namespace korvel
