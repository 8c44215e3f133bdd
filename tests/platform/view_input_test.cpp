#include "platform/web/view_input.h"

#include <QKeyEvent>
#include <QPointingDevice>
#include <QQuickWindow>

#include "platform/ui/finger.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

// What the judge of a view's input hears of the user's gestures and keys, on a text input, which takes the pointer as
// an engine's view does, with an item laid over its top right corner as a dialog would be. Its slop is 10 window
// pixels, 16.7 units on the phone.
class ViewInputTest : public SceneTest {
 protected:
  ViewInputTest() {
    Make(R"(Item {
      anchors.fill: parent
      TextInput { objectName: "view"; width: 750; height: 600 }
      TextInput { objectName: "other"; y: 800; width: 750; height: 200 }
      TextInput { objectName: "over"; x: 375; width: 375; height: 200 }
    })");
    new ViewInput(*Find("view"), [] { return 10.0; },
                  {
                      .pressed = [this] { heard << "press"; },
                      .released = [this](bool isTap) { heard << (isTap ? "tap" : "no tap"); },
                      .keyed = [this] { heard << "key"; },
                  });
  }

  static void Key() {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, Qt::Key_A, {}, "a");
      QCoreApplication::sendEvent(&Scene::Instance().Window(), &event);
    }
  }

  QStringList heard;
};

TEST_F(ViewInputTest, TellsTapsFromDragsAndHearsKeysWhereItHasTheFocus) {
  constexpr QPointF kOnView{300, 300};
  constexpr QPointF kOnOther{300, 900};
  constexpr QPointF kOnOver{500, 100};
  constexpr QPointF kAtEdge{300, 595};
  struct Case {
    const char* name;
    std::function<void(Finger&)> act;
    const char* heard;
  };
  // A press at `from` that slides by each of `slides` in turn before it lifts.
  const auto slid = [](QPointF from, std::vector<QPointF> slides) {
    return [=](Finger& finger) {
      finger.Press(from);
      for (const QPointF slide : slides) finger.Slide(slide);
      finger.Release();
    };
  };
  const Case cases[] = {
      {"a tap", [&](Finger& finger) { finger.Tap(kOnView); }, "press tap"},
      {"a press held and lifted", [&](Finger& finger) { finger.Hold(kOnView, 2000); }, "press tap"},
      {"a tap that slides within the slop", slid(kOnView, {{0, 15}}), "press tap"},
      {"a drag", [&](Finger& finger) { finger.Drag(kOnView, {0, -200}); }, "press no tap"},
      // Wherever it is released.
      {"a slide beyond the slop and back", slid(kOnView, {{0, 20}, {0, -20}}), "press no tap"},
      {"a tap released just off the view", slid(kAtEdge, {{0, 12}}), "press tap"},
      {"a tap by touch",
       [&](Finger& finger) {
         finger.Touch({kOnView});
         finger.Touch({});
       },
       "press tap"},
      {"a drag by touch",
       [&](Finger& finger) {
         finger.Touch({kOnView});
         finger.Touch({kOnView + QPointF(0, 20)});
         finger.Touch({});
       },
       "press no tap"},
      {"two fingers",
       [&](Finger& finger) {
         finger.Touch({kOnView});
         finger.Touch({kOnView, kOnOther});
         finger.Touch({kOnView});
         finger.Touch({});
       },
       "press no tap"},
      {"a touch that the system cancels",
       [&](Finger& finger) {
         finger.Touch({kOnView});
         static const QPointingDevice screen("screen", 2, QInputDevice::DeviceType::TouchScreen,
                                             QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position,
                                             10, 0);
         QTouchEvent cancel(QEvent::TouchCancel, &screen);
         QCoreApplication::sendEvent(&Scene::Instance().Window(), &cancel);
       },
       "press no tap"},
      {"a tap on another item", [&](Finger& finger) { finger.Tap(kOnOther); }, ""},
      {"a tap on an item over the view", [&](Finger& finger) { finger.Tap(kOnOver); }, ""},
      {"a second finger on the view",
       [&](Finger& finger) {
         finger.Touch({kOnOther});
         finger.Touch({kOnOther, kOnView});
         finger.Touch({});
       },
       ""},
      {"a key where the view has the focus",
       [&](Finger& finger) {
         finger.Tap(kOnView);
         heard.clear();
         Key();
       },
       "key"},
      {"a key where another item has it",
       [&](Finger& finger) {
         finger.Tap(kOnOther);
         Key();
       },
       ""},
      {"a key where an item over the view has it",
       [&](Finger& finger) {
         finger.Tap(kOnOver);
         Key();
       },
       ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Finger finger;
    each.act(finger);
    EXPECT_EQ(std::exchange(heard, {}).join(' '), each.heard);
  }
}

}  // namespace
}  // namespace korvel
