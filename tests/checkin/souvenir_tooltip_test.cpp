/*
 * Plays finger gestures on a souvenir icon inside a scrolling list and watches the tooltip that a
 * long press opens. The icon, the list and the tooltip compete for the same touch: how long the
 * finger rests before it moves decides whether the tooltip follows it or the list scrolls. SetUp
 * wires them together, and the tests read positions and the count of taps.
 */
#include "checkin/presents/souvenir_icon_view.h"
#include "platform/ui/finger.h"
#include "support/shell_fixture.h"

namespace korvel::checkin {
namespace {

class SouvenirTooltip : public ShellTest {
 protected:
  void SetUp() override {
    QQmlComponent page(&Scene::Instance().Engine());
    page.setData(R"(import QtQuick; import Korvel.Platform; import Korvel.Checkin
        Item {
            id: page
            anchors.fill: parent
            ScrollView { anchors.fill: parent; Item { height: 3000; SouvenirIconViewTemplate { x: 580; y: 500 } } }
            SouvenirTooltipViewTemplate { parentLayer: page }
        })",
                 QUrl());
    const Ref<Item> root = Template<Item>(&page).Instantiate(Scene::Instance().Root());
    list = Descendants<ScrollView>(root).front();
    icon = Descendants<SouvenirIconView>(root).front();
    tooltip = Descendants<SouvenirTooltipView>(root).front();
    icon->SetSouvenir({.souvenir_id = 7, .present_num = 3});
    icon->ButtonCliked([this](const Ref<SouvenirIconView>&) { ++taps; });
    // A hold calls SetTooltipText on the icon, whose event brings the id here. Id 7 gives 28
    // characters, enough text to make the tooltip grow.
    icon->OnOpenTooltipEvent.Subscribe(icon, [this](int id) { tooltip->SetDetail(QString(id * 4, u'館')); });
    tooltip->AttachLongTapEvent(icon->souvenirButton, [this] { icon->SetTooltipText(); });
    StepFrames(2);
    // The centre is taken after two frames, once the layout has placed the icon.
    middle = Finger::CenterOf(icon);
  }

  Ref<ScrollView> list;
  Ref<SouvenirIconView> icon;
  Ref<SouvenirTooltipView> tooltip;
  QPointF middle;
  int taps = 0;
};

TEST_F(SouvenirTooltip, ShowsWhileHeldAndLeavesTheTap) {
  const qreal emptyHeight = tooltip->height();
  finger.Press(middle);
  finger.Rest(250);
  EXPECT_FALSE(tooltip->isVisible());
  // The hold takes effect somewhere between 250 and 350 milliseconds.
  finger.Rest(100);
  ASSERT_TRUE(tooltip->isVisible());
  EXPECT_GT(tooltip->height(), emptyHeight);
  // The icon sits near the right side, so the tooltip is held at the scene's edge instead of being
  // centred on the finger.
  EXPECT_EQ(tooltip->x() + tooltip->width(), Scene::kWidth);
  EXPECT_NEAR(tooltip->y() + tooltip->height(), middle.y() - 10, 2);
  finger.Release();
  Settle();
  EXPECT_FALSE(tooltip->isVisible());
  EXPECT_EQ(taps, 1);
}

TEST_F(SouvenirTooltip, FollowsAHeldFingerButLetsAQuickOneScroll) {
  finger.Press(middle);
  finger.Rest(400);
  const qreal y = tooltip->y();
  finger.Slide({0, -40});
  EXPECT_NEAR(tooltip->y(), y - 40, 3);
  // Moving this far ends the tooltip, but the list stays at 0 because the hold had already claimed
  // the gesture.
  finger.Slide({0, -200});
  EXPECT_FALSE(tooltip->isVisible());
  finger.Release();
  EXPECT_EQ(list->Offset().y(), 0);

  finger.Press(middle);
  finger.Slide({0, -200}, 600);
  EXPECT_FALSE(tooltip->isVisible());
  EXPECT_GT(list->Offset().y(), 150);
  finger.Release();
}

TEST_F(SouvenirTooltip, ASecondFingerHidesItForTheRestOfThePress) {
  finger.Touch({middle});
  finger.Rest(400);
  ASSERT_TRUE(tooltip->isVisible());
  finger.Touch({middle, {100, 100}});
  StepFrames();
  // Back to one finger, 700 milliseconds would be long enough for a new hold, but the press has
  // lost its right to one.
  finger.Touch({middle});
  finger.Rest(700);
  EXPECT_FALSE(tooltip->isVisible());
  finger.Touch({});
}

}  // namespace
}  // namespace korvel::checkin
