/*
 * Drives a synthetic finger over small scenes and checks which items hear it, in what order, and
 * whether the list scrolls or the button clicks. The fixture's handlers append a word for each
 * event to one shared list, which a test then takes and compares, so both a missing and an extra
 * event fail it. The last test builds its own scene and steps the frame clock to see when a newly
 * shown surface starts to take taps.
 */
#include "platform/ui/button.h"
#include "platform/ui/finger.h"
#include "platform/ui/scroll_view.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;

// The scene stacks a 400 high button, a 200 high input and a 3000 high filler in a 1000 high list,
// so there are 2600 pixels to scroll. The invisible cover comes last in the scene and lies over
// all of it once shown.
class PointerModel : public SceneTest {
 protected:
  PointerModel() {
    Make(R"(Item {
      anchors.fill: parent
      ScrollView {
        objectName: "list"; width: 750; height: 1000
        Column {
          DefaultButton { objectName: "button"; width: 750; height: 400; Text { objectName: "caption"; text: "Tap" } }
          TextInput { objectName: "input"; width: 750; height: 200 }
          Item { width: 750; height: 3000 }
        }
      }
      InputBlocker { objectName: "cover"; anchors.fill: parent; visible: false }
    })");
    list = Find<ScrollView>("list");
    button = Find<Button>("button");
    // Positions must be settled before a finger aims at fixed points.
    LayoutNow(list);
    button->OnClick.Subscribe(test, [this] { heard << "click"; });
    Record(button->PointerDownEvent, "down");
    Record(button->PointerUpEvent, "up");
  }

  // The name is captured by value because the handler runs long after this call has returned.
  void Record(Event<PointerEvent>& event, const QString& name) {
    event.Subscribe(test, [this, name](const PointerEvent&) { heard << name; });
  }
  // Taking the words also empties the list, so each check covers only what came since the previous
  // one.
  QStringList Heard() { return std::exchange(heard, {}); }

  // The button spans y 0 to 400 and the input 400 to 600 while the list is unscrolled.
  static constexpr QPointF kOnButton{300, 300};
  static constexpr QPointF kOnInput{300, 500};

  Finger finger;
  Ref<ScrollView> list;
  Ref<Button> button;
  QStringList heard;
  // Subscriptions are bound to this. Declared after the list of words, it is destroyed before it.
  Lifetime test;
};

TEST_F(PointerModel, ShakyTapClicksButADragCancelsThePress) {
  Pointer::Instance().OnAnyPress.Subscribe(test, [this](const PointerEvent&, const Ref<Item>&) { heard << "any"; });
  finger.Drag(kOnButton, {0, -8});
  // Eight pixels of travel still count as a tap, and the global press event arrives ahead of the
  // button's own.
  EXPECT_THAT(Heard(), ElementsAre("any", "down", "up", "click"));

  finger.Press(kOnButton);
  EXPECT_TRUE(button->pressed);
  finger.Slide({0, -100});
  EXPECT_FALSE(button->pressed);
  EXPECT_GT(list->Offset().y(), 80);
  finger.Release();
  // The cancelled press still gets its "up", so a handler that pairs down with up stays balanced;
  // only the click is lost.
  EXPECT_THAT(Heard(), ElementsAre("any", "down", "up"));
}

TEST_F(PointerModel, ClosedGateStopsTapsButNotTheBackKey) {
  bool isOpen = false;
  // The gate is asked through a reference to the local flag, so setting the flag later opens it
  // without a new call.
  DefaultButton::SetGate(test, [&] { return isOpen; });
  finger.Tap(button);
  // A closed gate stops the click without touching the button's own flag.
  EXPECT_TRUE(button->interactable);
  isOpen = true;
  // With the gate now open, the second tap is stopped by this flag alone.
  button->interactable = false;
  finger.Tap(button);
  EXPECT_FALSE(Heard().contains("click"));
  button->setVisible(false);
  // A direct click goes through although the button is hidden and not interactable.
  button->Click();
  EXPECT_THAT(Heard(), ElementsAre("click"));
}

TEST_F(PointerModel, AreaKeepsItsDragAcrossParentsAndHearsHoldAndExit) {
  Record(button->HoldEvent, "hold");
  finger.Hold(kOnButton, 600);
  EXPECT_THAT(Heard(), ElementsAre("down", "hold", "up", "click"));

  Record(button->PointerExitEvent, "exit");
  Record(button->EndDragEvent, "end");
  finger.Press(kOnButton);
  // The button changes parent while the finger is down. It must still get the rest of the gesture.
  SetParent(button, scene.Overlay());
  finger.Slide({0, 300});
  finger.Rest(600);
  finger.Release();
  // The slide ends at y 600, off the button, so the 600 ms rest brings no "hold" and the release
  // no "click". The list staying at 0 shows that it did not take the drag.
  EXPECT_THAT(Heard(), ElementsAre("down", "exit", "up", "end"));
  EXPECT_EQ(list->Offset().y(), 0);
}

TEST_F(PointerModel, TapBlockerSwallowsTapsAndPassesDrags) {
  TapBlocker::Over(list)->setVisible(true);
  finger.Tap(kOnButton);
  finger.Drag(kOnButton, {0, -100});
  // Not even "down" reaches the button, neither from the tap nor from the drag that scrolls the
  // list.
  EXPECT_THAT(Heard(), ElementsAre());
  EXPECT_GT(list->Offset().y(), 80);
}

TEST_F(PointerModel, CoveredOrSwitchedOffItemsGetNothing) {
  const auto caption = Find("caption");
  // Tries tap, drag and wheel, then asks the hit test directly, so that delivery and Reaches must
  // agree.
  const auto expectDeaf = [&] {
    finger.Tap(kOnButton);
    finger.Tap(kOnInput);
    finger.Drag(kOnButton, {0, -100});
    finger.Wheel(kOnButton, -1);
    EXPECT_THAT(Heard(), ElementsAre());
    EXPECT_EQ(list->Offset().y(), 0);
    EXPECT_FALSE(Find("input")->hasFocus());
    EXPECT_FALSE(Pointer::Reaches(caption, Finger::CenterOf(caption)));
  };
  // Checked first while nothing is in the way; otherwise the later refusals would prove nothing.
  EXPECT_TRUE(Pointer::Reaches(caption, Finger::CenterOf(caption)));
  list->setEnabled(false);
  expectDeaf();
  // Switched on again so that the second round is deaf because of the cover alone.
  list->setEnabled(true);
  Find("cover")->setVisible(true);
  expectDeaf();
}

TEST_F(PointerModel, CoverThatComesDuringAPressStopsTheClick) {
  finger.Press(kOnButton);
  Find("cover")->setVisible(true);
  finger.Release();
  // The item that got the press also gets the release, but a click needs it to be reachable still
  // at that moment.
  EXPECT_THAT(Heard(), ElementsAre("down", "up"));
}

TEST_F(PointerModel, TextInputGetsItsTapAndLetsTheListScroll) {
  finger.Tap(kOnInput);
  EXPECT_TRUE(Find("input")->hasFocus());
  finger.Drag(kOnInput, {0, -100});
  EXPECT_GT(list->Offset().y(), 80);
}

TEST_F(PointerModel, FirstFingerMakesTheGestureAndAllAreCounted) {
  // Each call gives the full set of fingers that are down, so the second one adds a finger and the
  // third lifts it.
  finger.Touch({kOnButton});
  finger.Touch({kOnButton, {600, 900}});
  EXPECT_EQ(Pointer::Instance().TouchCount(), 2);
  finger.Touch({kOnButton});
  finger.Touch({});
  EXPECT_EQ(Pointer::Instance().TouchCount(), 0);
  // The second finger, at y 900 on the filler, neither interrupts the first one's click nor makes
  // events of its own on the button.
  EXPECT_THAT(Heard(), ElementsAre("down", "up", "click"));
}

// A screen, a dialog or a sheet takes a tap only once the user can have seen it: not in its first moment, nor one that
// began before it came anew or before a surface that lay over it went, on its buttons or its ground, where it came
// under that surface; the driver waits that moment out as it waits for a motion. What lies in no surface answers at
// once.
TEST_F(SceneTest, ASurfaceTakesOnlyTapsThatBeganOnceItCouldBeSeen) {
  Make(R"(Item {
    anchors.fill: parent
    DefaultButton { objectName: "plain"; width: 750; height: 200 }
    Node {
      objectName: "dialog"; y: 400; width: 750; height: 600
      InputBlocker { objectName: "ground"; anchors.fill: parent }
      DefaultButton { objectName: "close"; width: 750; height: 200 }
    }
    Node { objectName: "cover"; y: 400; width: 750; height: 600 }
  })");
  const Ref<Node> dialog = Find<Node>("dialog");
  // A surface that takes no taps itself, such as a sheet's shade, laid over the dialog.
  const Ref<Node> cover = Find<Node>("cover");
  cover->StandsInSight();
  const Ref<Button> close = Find<Button>("close");
  QStringList heard;
  const Lifetime test;
  close->OnClick.Subscribe(test, [&] { heard << "close"; });
  Find<PointerArea>("ground")->PointerClickEvent.Subscribe(test, [&](const PointerEvent&) { heard << "ground"; });
  Find<Button>("plain")->OnClick.Subscribe(test, [&] { heard << "plain"; });
  Finger finger;
  constexpr QPointF kOnClose{375, 500};
  constexpr QPointF kOnGround{375, 800};

  enum class DuringThePress { Nothing, ItComesAnew, WhatLayOverItGoes, WhatCameOverItGoes };
  using enum DuringThePress;
  // The presses at 380 and 420 ms lie on either side of the moment. The one at 350 held for 300
  // ends at 650, well past it, and still must not click: the start of the press decides.
  const struct {
    const char* name;
    double pressAfterMs;
    double holdMs;
    DuringThePress happens;
    bool clicks;
  } cases[] = {
      {"in its first frame", 0, 30, Nothing, false},
      {"the second tap of a double tap", 300, 30, Nothing, false},
      {"a press just short of its moment", 380, 30, Nothing, false},
      {"a press in its first moment, held past it", 350, 300, Nothing, false},
      {"once it has been seen", 420, 30, Nothing, true},
      {"a press before it came anew", 420, 30, ItComesAnew, false},
      {"a press before what lay over it went", 420, 30, WhatLayOverItGoes, false},
      // The user saw it before the cover came, as the screen beneath a dialog that closes.
      {"a press before what came over it went", 420, 30, WhatCameOverItGoes, true},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.name);
    for (const QPointF place : {kOnClose, kOnGround}) {
      dialog->StandsInSight();
      // Order matters: standing after the dialog makes the cover something that came over it. In
      // the other cases the cover has stood since before the dialog, which therefore came under
      // it.
      if (each.happens == WhatCameOverItGoes) cover->StandsInSight();
      EXPECT_TRUE(FrameClock::Instance().HasMotion());
      StepMs(each.pressAfterMs);
      finger.Press(place);
      // The button looks pressed only where the press may act.
      EXPECT_EQ(close->pressed, each.pressAfterMs >= Node::kSeeingMs && place == kOnClose);
      if (each.happens != Nothing) {
        const Ref<Node> goes = each.happens == ItComesAnew ? dialog : cover;
        goes->setVisible(false);
        // A frame passes while it is hidden, so the change is seen before it is undone.
        StepFrames(1);
        goes->setVisible(true);
      }
      finger.Rest(each.holdMs);
      finger.Release();
    }
    // One word for each of the two places, in the order they were pressed.
    EXPECT_EQ(heard, each.clicks ? QStringList({"close", "ground"}) : QStringList());
    heard.clear();
  }
  SeeFirst();
  EXPECT_FALSE(FrameClock::Instance().HasMotion());
  // Hiding and showing starts the moment again even with no frame between, so the tap on the
  // dialog is lost while the plain button, in no surface, answers.
  dialog->setVisible(false);
  dialog->setVisible(true);
  finger.Tap(kOnClose);
  finger.Tap(QPointF(375, 100));
  EXPECT_EQ(heard, QStringList({"plain"}));
}

}  // namespace
}  // namespace korvel
