#include "platform/web/view_input.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointingDevice>
#include <QQuickWindow>
#include <QStyleHints>

#include "platform/ui/finger.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

// Stands for the engine: writes down the mouse and wheel events that reach it, in window pixels, a run of moves as the
// last of them and a drag's wheel as the distance that it scrolls.
class Engine : public Item {
 public:
  explicit Engine(Item* parent) : Item(parent) {
    setAcceptedMouseButtons(Qt::AllButtons);
    setSize(parent->size());
  }

  QStringList got;

 protected:
  void mousePressEvent(QMouseEvent* event) override { Note("press", *event); }
  void mouseMoveEvent(QMouseEvent* event) override { Note("move", *event); }
  void mouseReleaseEvent(QMouseEvent* event) override { Note("release", *event); }
  void wheelEvent(QWheelEvent* event) override {
    const qreal pixelsPerAngle = QGuiApplication::styleHints()->wheelScrollLines() * 20 / 120.0;
    if (event->phase() == Qt::ScrollBegin) scrolled_ = {};
    scrolled_ += QPointF(event->angleDelta()) * pixelsPerAngle;
    if (event->phase() == Qt::ScrollEnd)
      got << QString("scroll %1,%2").arg(qRound(scrolled_.x())).arg(qRound(scrolled_.y()));
  }

 private:
  void Note(const QString& what, const QMouseEvent& event) {
    // Qt's own repeat of a touch that reaches the item past the finger.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen) return;
    const QPointF at = event.scenePosition();
    if (what == "move" && !got.isEmpty() && got.last().startsWith(what)) got.removeLast();
    got << QString("%1 %2,%3").arg(what).arg(qRound(at.x())).arg(qRound(at.y()));
  }

  QPointF scrolled_;
};

// What the phone's finger on a view delivers to the engine of the user's gestures, and what the app hears of them. The
// view is a text input, which takes the pointer as an engine's view does, with an item laid over its top right corner
// as a dialog would be, and one that comes over the whole view where a row shows it. Its slop is 10 window pixels, 16.7
// units on the phone; the scene's units are 0.6 window pixels.
class ViewInputTest : public SceneTest {
 protected:
  ViewInputTest() {
    Make(R"(Item {
      anchors.fill: parent
      TextInput { objectName: "view"; width: 750; height: 600 }
      TextInput { objectName: "other"; y: 800; width: 750; height: 200 }
      TextInput { objectName: "over"; x: 375; width: 375; height: 200 }
      TextInput { objectName: "cover"; width: 750; height: 600; visible: false }
    })");
    engine = new Engine(&*Find("view"));
    new ViewInput(*Find("view"), [] { return 10.0; },
                  {
                      .pressed = [this] { heard << "pressed"; },
                      .released = [this] { heard << "released"; },
                      .keyed = [this] { heard << "key"; },
                  });
  }

  static void Key() {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      QKeyEvent event(type, Qt::Key_A, {}, "a");
      QCoreApplication::sendEvent(&Scene::Instance().Window(), &event);
    }
  }

  Engine* engine;
  QStringList heard;
};

TEST_F(ViewInputTest, DeliversTapsAndLongPressesAsPressesAndDragsAsTheEnginesScrolling) {
  constexpr QPointF kOnView{300, 300};
  constexpr QPointF kOnOther{300, 900};
  constexpr QPointF kOnOver{500, 100};
  constexpr QPointF kAtEdge{300, 595};
  struct Case {
    const char* name;
    std::function<void(Finger&)> act;
    // What the engine got, in window pixels.
    const char* got;
    const char* heard;
  };
  // A press at `from` that rests `ms`, then slides by each of `slides` in turn before it lifts.
  const auto slid = [](QPointF from, double ms, std::vector<QPointF> slides) {
    return [=](Finger& finger) {
      finger.Press(from);
      finger.Rest(ms);
      for (const QPointF slide : slides) finger.Slide(slide);
      finger.Release();
    };
  };
  const auto touches = [](std::vector<std::vector<QPointF>> steps) {
    return [=](Finger& finger) {
      for (const auto& fingers : steps) {
        finger.Touch(fingers);
        finger.Rest(50);
      }
    };
  };
  // A press on the view that something covers before `ms` have passed and the finger lifts.
  const auto covered = [&](double ms) {
    return [=, this](Finger& finger) {
      finger.Press(kOnView);
      Find("cover")->setVisible(true);
      finger.Rest(ms);
      finger.Release();
      Find("cover")->setVisible(false);
    };
  };
  const Case cases[] = {
      {"a tap", [&](Finger& finger) { finger.Tap(kOnView); }, "press 180,180 | release 180,180", "pressed released"},
      // Where the finger lifted.
      {"a tap that slides within the slop", slid(kOnView, 0, {{0, 15}}), "press 180,189 | release 180,189",
       "pressed released"},
      // Where it went down, where it lifted off the view.
      {"a tap released just off the view", slid(kAtEdge, 0, {{0, 12}}), "press 180,357 | release 180,357",
       "pressed released"},
      {"a press that lifts before a long press", [&](Finger& finger) { finger.Hold(kOnView, 400); },
       "press 180,180 | release 180,180", "pressed released"},
      // The page follows the finger from where it went down.
      {"a drag", [&](Finger& finger) { finger.Drag(kOnView, {0, -200}); }, "scroll 0,-120", ""},
      {"a sideways drag", [&](Finger& finger) { finger.Drag(kOnView, {100, 0}); }, "scroll 60,0", ""},
      {"a slide beyond the slop and back", slid(kOnView, 0, {{0, 20}, {0, -20}}), "scroll 0,0", ""},
      {"a long press", [&](Finger& finger) { finger.Hold(kOnView, 2000); }, "press 180,180 | release 180,180",
       "pressed released"},
      // What follows a long press is the engine's, as a slider or a selection takes it.
      {"a long press that slides", slid(kOnView, 600, {{0, 50}}), "press 180,180 | move 180,210 | release 180,210",
       "pressed released"},
      // What came over the view gets no press that the user began on the view, nor does the view.
      {"a tap covered before it lifts", covered(0), "", ""},
      {"a long press covered before its moment", covered(kLongPressMs + 100), "", ""},
      {"a tap by touch", touches({{kOnView}, {}}), "press 180,180 | release 180,180", "pressed released"},
      {"a drag by touch", touches({{kOnView}, {kOnView + QPointF(0, 20)}, {kOnView + QPointF(0, 40)}, {}}),
       "scroll 0,24", ""},
      {"a long press by touch", touches({{kOnView}, {kOnView}, {kOnView}, {kOnView}, {kOnView}, {kOnView}, {}}),
       "press 180,180 | release 180,180", "pressed released"},
      {"a second finger", touches({{kOnView}, {kOnView, kOnOther}, {kOnView}, {}}), "", ""},
      {"a touch that the system cancels",
       [&](Finger& finger) {
         finger.Touch({kOnView});
         static const QPointingDevice screen("screen", 2, QInputDevice::DeviceType::TouchScreen,
                                             QPointingDevice::PointerType::Finger, QInputDevice::Capability::Position,
                                             10, 0);
         QTouchEvent cancel(QEvent::TouchCancel, &screen);
         QCoreApplication::sendEvent(&Scene::Instance().Window(), &cancel);
       },
       "", ""},
      {"a tap on another item", [&](Finger& finger) { finger.Tap(kOnOther); }, "", ""},
      {"a tap on an item over the view", [&](Finger& finger) { finger.Tap(kOnOver); }, "", ""},
      {"a second finger on the view", touches({{kOnOther}, {kOnOther, kOnView}, {}}), "", ""},
      {"a key where the view has the focus",
       [&](Finger& /*finger*/) {
         Find("view")->forceActiveFocus();
         Key();
       },
       "", "key"},
      {"a key where another item has it",
       [&](Finger& finger) {
         finger.Tap(kOnOther);
         Key();
       },
       "", ""},
      {"a key where an item over the view has it",
       [&](Finger& finger) {
         finger.Tap(kOnOver);
         Key();
       },
       "", ""},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    Finger finger;
    each.act(finger);
    EXPECT_EQ(std::exchange(engine->got, {}).join(" | "), each.got);
    EXPECT_EQ(std::exchange(heard, {}).join(' '), each.heard);
  }
}

}  // namespace
}  // namespace korvel
