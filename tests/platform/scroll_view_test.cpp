/*
 * Checks how a scroll view moves, stretches and chooses its height, and how a virtual list inside
 * it fills and reuses cells. The fixture feeds the list from a count that tests change, after
 * which they must call Reload, Refresh or Extend for the list to notice. Most numbers follow from
 * the cell sizes and the 1000 high view.
 */
#include "platform/ui/finger.h"
#include "platform/ui/virtual_list.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

class Scrolling : public SceneTest {
 protected:
  Scrolling()
      : view(Make<ScrollView>(R"(ScrollView {
          width: 750; height: 1000
          property Component row: Item {}
          property Component banner: Rectangle {}
          VirtualList { objectName: "list"; topPadding: 100; lookAheadAfter: 200 }
        })")),
        list(Find<VirtualList>("list")) {
    // The callbacks read the fixture's members when called, so a changed count needs no new
    // source.
    list->SetSource({.count = [this] { return count; },
                     .size = [](int index) { return IsBanner(index) ? 200 : 100; },
                     .view = [this](int index) { return Fill(index); }});
    list->Reload();
  }

  // Indexes 3, 7, 11 and so on are banners, so four cells take 3 * 100 + 200 = 500. Forty cells
  // and the padding make 5100, and the largest offset is 4100.
  static bool IsBanner(int index) { return index % 4 == 3; }

  Ref<Item> Fill(int index) {
    const auto cell =
        list->Cell(Template<>(view->property(IsBanner(index) ? "banner" : "row").value<QQmlComponent*>()));
    cell->setObjectName(QString::number(index));
    // Counts every request for a cell, so a test can tell a refill from a cell that was left
    // alone.
    ++fills;
    return cell;
  }

  // Steps until nothing moves, and fails if the motion does not end.
  static void Settle() {
    EXPECT_TRUE(StepUntil([] { return !FrameClock::Instance().HasMotion(); }));
  }

  static constexpr QPointF kMiddle{375, 500};

  Finger finger;
  Ref<ScrollView> view;
  Ref<VirtualList> list;
  int count = 40;
  int fills = 0;
};

using Fitting = SceneTest;

// A view with room ends where it cuts no line of text and no control, and the label of a field goes with its field.
TEST_F(Fitting, AViewWithRoomEndsAtAWholeLine) {
  const auto view = Make<ScrollView>(R"(ScrollView {
      width: 600
      Column {
        width: 600
        BodyText { objectName: "text"; width: 600; text: "一\n二\n三\n四\n五" }
        FieldLabel { objectName: "name"; text: "名前" }
        TextArea { objectName: "field"; height: 200 }
        Rectangle { objectName: "picture"; width: 600; height: 900 }
      }
    })");
  const Ref<Item> text = Find("text");
  const Ref<Item> field = Find("field");
  LayoutNow(view);
  const qreal line = text->height() / 5;
  const qreal fieldBottom = field->y() + field->height();
  // Each pair is the room offered and the height expected. With 2.5 lines of room the view shows
  // 2. In the last pair, stopping above the label would leave one text height, less than half of
  // the room, so the view cuts the field instead.
  const struct {
    qreal room;
    qreal height;
  } cases[] = {
      {5000, Find("picture")->y() + 900},                // all of it
      {2.5 * line, 2 * line},                            // in the text
      {field->y() + 100, text->height()},                // in the field, below its label
      {fieldBottom + 600, fieldBottom + 600},            // in a picture, which is no text
      {fieldBottom + 20, fieldBottom},                   // at the top of that, which leaves no sliver of it
      {2 * text->height() + 2, 2 * text->height() + 2},  // in the field, where keeping it whole empties half
  };
  for (const auto& [room, height] : cases) {
    view->SetRoom(room);
    LayoutNow(view);
    EXPECT_NEAR(view->height(), height, 0.5) << "room " << room;
  }
}

TEST_F(Scrolling, FlingCoastsUntilAPressStopsItAndARestedDragDoesNot) {
  finger.Drag(kMiddle, {0, -300});
  const qreal dragged = view->Offset().y();
  Settle();
  // A plain drag leaves no speed behind, so settling changes nothing.
  EXPECT_EQ(view->Offset().y(), dragged);

  finger.Fling(kMiddle, {0, -300}, 150);
  // 300 pixels in 150 ms is 2000 pixels a second.
  EXPECT_NEAR(view->Velocity().y(), 2000, 1);
  StepMs(300);
  // The fling itself moves 300, so passing 600 takes at least as much again from coasting.
  EXPECT_GT(view->Offset().y(), dragged + 600);
  finger.Tap(kMiddle);
  EXPECT_EQ(view->Velocity(), QPointF());
}

TEST_F(Scrolling, EndsStretchAndSpringBackUnlessClamped) {
  finger.Drag(kMiddle, {0, 500});
  // Past the end the content follows only about half of the 500 pixel drag.
  EXPECT_THAT(view->Offset().y(), testing::AllOf(testing::Lt(-200), testing::Gt(-300)));
  // The position is 1 at the top and 0 at the bottom, so a stretch beyond the top reads above 1.
  EXPECT_GT(view->VerticalNormalizedPosition(), 1);
  Settle();
  EXPECT_EQ(view->Offset().y(), 0);

  // Fast enough to run past the bottom, from where it must spring back to exactly 0.
  view->SetVelocity({0, 20000});
  Settle();
  EXPECT_EQ(view->VerticalNormalizedPosition(), 0);

  view->movementType = ScrollView::Clamped;
  finger.Fling(kMiddle, {0, -300});
  finger.Wheel(kMiddle, -3);
  // Checked without settling: a clamped view does not leave its end even for a moment.
  EXPECT_EQ(view->VerticalNormalizedPosition(), 0);
  finger.Wheel(kMiddle, 3);
  EXPECT_GT(view->VerticalNormalizedPosition(), 0);
}

TEST_F(Scrolling, KeepsItsPlaceWhileHiddenAndFollowsShrinkingContent) {
  view->SetOffset({0, 3000});
  view->setVisible(false);
  StepFrames(3);
  view->setVisible(true);
  StepFrames(3);
  EXPECT_EQ(view->Offset().y(), 3000);

  count = 12;
  list->Refresh();
  StepFrames();
  // Twelve cells make 100 + 3 * 500 = 1600, and less the view's 1000 the largest offset is 600, so
  // the old 3000 is pulled back.
  EXPECT_EQ(view->Offset().y(), 600);
  EXPECT_TRUE(list->ViewOf(11));
}

TEST_F(Scrolling, LongListReusesAFewCellsOfTheRightTemplate) {
  count = 100'000;
  list->Reload();
  for (int index : {5, 50'000, 50'003, 99'990, 0}) {
    // Puts the end of the cell a tenth down the view, at y 100, which is where the next cell must
    // begin whatever the size of this one. Cell 99,991 is a banner, so both templates are met.
    list->JumpToCell(index, 0.1, 1);
    const auto cell = list->ViewOf(index + 1);
    EXPECT_EQ(cell->objectName(), QString::number(index + 1));
    EXPECT_EQ(cell->inherits("QQuickRectangle"), IsBanner(index + 1));
    EXPECT_EQ(cell->mapToItem(view.Get(), {0, 0}).y(), 100);
  }
  // The view and the look-ahead cover 1200 pixels, some ten cells, however long the list is.
  EXPECT_LE(Children(list).size(), 12U);

  list->ClearAll();
  StepFrames();
  EXPECT_TRUE(Children(list).empty());
}

TEST_F(Scrolling, AppendingNeitherMovesNorRefillsWhatIsShown) {
  // Starts at the end of the list, where appended cells come within reach.
  list->Reload(1);
  const QPointF offset = view->Offset();
  fills = 0;
  count = 80;
  list->Extend();
  Settle();
  EXPECT_EQ(view->Offset(), offset);
  // The look-ahead of 200 holds just the new cells 40 and 41, each 100 high. A higher count would
  // mean that cells already shown were filled again.
  EXPECT_EQ(fills, 2);
}

}  // namespace
}  // namespace korvel
