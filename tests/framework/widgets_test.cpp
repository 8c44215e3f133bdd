#include <ctime>

#include "framework/widgets/layout_components.h"
#include "framework/widgets/small_views.h"
#include "framework/widgets/text_hyper_link.h"
#include "platform/device/device.h"
#include "platform/ui/finger.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::Contains;
using testing::ElementsAre;

QString Link(const QString& url, const QString& text) {
  return "<#007bff><u><link=\"" + url + "\">" + text + "</link></u></color>";
}

class Widgets : public SceneTest {
 protected:
  template <class T = Item>
  Ref<T> Make(const QByteArray& qml) {
    return SceneTest::Make<T>("import Korvel.Shell\n" + qml);
  }
};

TEST_F(Widgets, TheGroupStacksItsChildrenAndHidesThoseOffTheScreen) {
  const auto group = Make<CustomVerticalLayoutGroup>(R"(CustomVerticalLayoutGroup {
    width: 750; topPadding: 10; spacing: 5; bottomPadding: 20
    Item { objectName: "a"; width: 650; height: 100 }
    Item { objectName: "RealodObject"; y: -80; width: 80; height: 80 }
    Item { objectName: "b"; width: 750; height: 50 }
    Item { objectName: "c"; width: 750 }
  })");
  StepFrames();
  EXPECT_EQ(Find("a")->position(), QPointF(50, 10));
  EXPECT_EQ(Find("c")->y(), 170);
  EXPECT_EQ(Find("RealodObject")->y(), -80);
  EXPECT_EQ(group->height(), 195);

  group->setY(-112);
  StepFrames();
  EXPECT_FALSE(Find("a")->isVisible());
  EXPECT_TRUE(Find("b")->isVisible());
  Destroy(Find("b"));
  StepFrames(2);
  EXPECT_EQ(group->height(), 140);
}

TEST_F(Widgets, FittersFollowTheirVisibleTargetsAndKeepTheirNearEdge) {
  Make(R"(Item {
    Item { id: a; width: 100; height: 100 }
    Item { id: b; objectName: "b"; width: 200; height: 200 }
    ContentsHeightFitter { objectName: "tall"; targets: [a, b]; heightMin: 150 }
    ContentsWidthFitter { objectName: "wide"; x: 30; targets: [a, b]; widthOffset: 8 }
    ContentSizeFitterWithTarget { objectName: "same"; target: b }
  })");
  StepFrames();
  EXPECT_EQ(Find("tall")->height(), 300);
  EXPECT_EQ(Find("same")->size(), QSizeF(200, 200));
  Find("b")->setVisible(false);
  StepFrames();
  EXPECT_EQ(Find("tall")->height(), 150);
  EXPECT_EQ(Find("wide")->width(), 108);
  EXPECT_EQ(Find("wide")->x(), 30);
}

TEST_F(Widgets, AnchorsAndBareAddressesBecomeLinksOnce) {
  const auto label = Make<Label>("Label { TextHyperLink { objectName: 'links' } }");
  label->SetText(R"(<a>x</a> see <a class="k" href="u">here</a> https://example.org/a/long/way/to/page.html)");
  Find<TextHyperLink>("links")->ParseURLLinks();
  Find<TextHyperLink>("links")->ParseURLLinks();
  EXPECT_EQ(label->Text(), "<a>x</a> see " + Link("u", "here") + " " +
                               Link("https://example.org/a/long/way/to/page.html", "https://e...way/to/page.html"));
}

TEST(TextHyperLinks, AnAnchorRunsFromTheFirstOpeningToTheFirstClosing) {
  const std::pair<QString, QString> cases[] = {
      {R"(see <a href="u">here</a>)", "see " + Link("u", "here")},
      // Without a target or a text an anchor stays, and the later ones are still read.
      {R"(<a>x</a> and <a href="v">there</a>)", "<a>x</a> and " + Link("v", "there")},
      {R"(<a href="u"> </a> and <a href="v">there</a>)", R"(<a href="u"> </a> and )" + Link("v", "there")},
      {R"(<a href=" ">x</a> and <a href="v">there</a>)", R"(<a href=" ">x</a> and )" + Link("v", "there")},
      {R"(<a href=u>x</a> and <a href="v">there</a>)", "<a href=u>x</a> and " + Link("v", "there")},
      // An "<a" that is no tag of its own, or begins another one, begins the anchor.
      {R"(x <a y</a> <a href="u">here</a>)", R"(x <a y</a> )" + Link("u", "here")},
      {R"(<abbr>略</abbr> <a href="u">here</a>)", Link("u", "略")},
      // A "</a>" before any "<a" leaves the whole text; one after the last anchor stays as it is.
      {R"(閉じ</a> <a href="u">here</a>)", R"(閉じ</a> <a href="u">here</a>)"},
      {R"(<a href="u">here</a> と </a>)", Link("u", "here") + " と </a>"},
      // A link inside a link ends at the inner closing, and the outer one's closing is then a stray one.
      {R"(<a href="u">外<a href="v">内</a>側</a> <a href="w">次</a>)",
       Link("u", "外") + R"(側</a> <a href="w">次</a>)"},
      {R"(<a href="u"><a href="v">内</a></a>)", R"(<a href="u"><a href="v">内</a></a>)"},
      // A converted anchor converts its copy after a stray closing too, one of two "<a"s as well.
      {R"(<a href="https://example.org/">外<abbr>x</a> </a> <a href="https://example.org/">外<abbr>x</a>)",
       Link("https://example.org/", "外") + " </a> " + Link("https://example.org/", "外")},
  };
  for (const auto& [input, output] : cases)
    EXPECT_EQ(TextHyperLink::ParseHTMLLinks(input), output) << input.toStdString();
}

// However many anchors a text holds, it is read in one pass: each anchor, and the copies of a converted one that stand
// after a stray closing, where the text is no longer read, or inside anchors that are left as they are.
TEST(TextHyperLinks, ATextOfManyLinksIsReadInOnePass) {
  constexpr int kLinks = 20'000;
  QString input;
  QString output;
  QString copies;
  QString copiesConverted;
  for (int link = 0; link < kLinks; ++link) {
    const QString url = "u" + QString::number(link);
    const QString anchor = QString(R"(<a href="%1">t</a>)").arg(url);
    const QString left = link % 100 == 0 ? QString(R"(<a href=n>x%1)").arg(anchor) : "<a>x</a>";
    input += anchor + ' ' + left + ' ';
    output += Link(url, "t") + ' ' + (link % 100 == 0 ? "<a href=n>x" + Link(url, "t") : left) + ' ';
    if (link % 1000 == 0) {
      copies += anchor + R"( <a href="w">t</a> )";
      copiesConverted += Link(url, "t") + R"( <a href="w">t</a> )";
    }
  }
  EXPECT_EQ(TextHyperLink::ParseHTMLLinks(input + "</a>" + copies), output + "</a>" + copiesConverted);
}

// The shapes whose anchors are many and alike: converted anchors that end as many left ones do, and copies of
// converted anchors after a stray closing, each later one joined to the one before, in the reverse order or all of one.
// Each is read in a time that grows with its length.
// The milliseconds of processor time that this thread has used, which other work on the machine does not lengthen.
qint64 ThreadMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return qint64(now.tv_sec) * 1000 + now.tv_nsec / 1'000'000;
}

TEST(TextHyperLinks, ManyAnchorsThatAreAlikeAreReadInATimeThatGrowsWithTheText) {
  constexpr int kLinks = 20'000;
  const auto anchor = [](int link) { return QString(R"(<a href="u%1">t</a>)").arg(link); };
  const auto link = [](int link) { return Link("u" + QString::number(link), "t"); };
  struct Shape {
    const char* name;
    QString input;
    QString output;
  };
  Shape shapes[] = {{"converted anchors that end as left ones do", {}, {}},
                    {"copies in the reverse order", "", ""},
                    {"copies of one anchor", anchor(0) + " </a>", link(0) + " </a>"}};
  for (int each = 0; each < kLinks; ++each) {
    shapes[0].input += QString(R"(<a href="u%1">t<a>x</a> <a>x</a> )").arg(each);
    shapes[0].output += link(each) + " <a>x</a> ";
    shapes[1].input += anchor(each) + ' ';
    shapes[1].output += link(each) + ' ';
    shapes[2].input += ' ' + anchor(0);
    shapes[2].output += ' ' + link(0);
  }
  shapes[1].input += "</a>";
  shapes[1].output += "</a>";
  for (int each = kLinks - 1; each >= 0; --each) {
    shapes[1].input += ' ' + anchor(each);
    shapes[1].output += ' ' + link(each);
  }
  QString links;
  for (int each = 0; each < kLinks; ++each) links += anchor(each) + ' ';
  qint64 started = ThreadMilliseconds();
  (void)TextHyperLink::ParseHTMLLinks(links);
  const qint64 plain = ThreadMilliseconds() - started;
  for (const auto& [name, input, output] : shapes) {
    SCOPED_TRACE(name);
    started = ThreadMilliseconds();
    EXPECT_EQ(TextHyperLink::ParseHTMLLinks(input), output);
    // As long as as many links that are not alike, at most; a time that grows with the square of the links is a
    // hundred times as long.
    EXPECT_LT(ThreadMilliseconds() - started, 10 * plain + 100);
  }
}

TEST_F(Widgets, OnlyWebAndMailLinksLeaveTheApp) {
  const auto label = Make<Label>("Label { TextHyperLink { anchors.fill: parent } }");
  const std::pair<QString, QString> cases[] = {
      {"https://example.org/?a=1&b=%20", "https://example.org/?a=1&b=%20"},
      {"www.example.org", "https://www.example.org"},
      {"mailto:help@example.org", "mailto:help@example.org"},
      {"file:///etc/passwd", ""},
      {"market://details?id=x", ""},
  };
  for (const auto& [target, opened] : cases) {
    const Device device;
    label->SetText("<a href=\"" + target + "\">ここを開く</a>");
    Finger().Tap(label);
    if (opened.isEmpty()) {
      EXPECT_THAT(device.Record(), testing::IsEmpty());
      continue;
    }
    StepMs(400);
    for (const Ref<Label>& choice : Descendants<Label>(scene.Overlay())) {
      if (choice && choice->Text() == "DialogOpen") Finger().Tap(choice);
    }
    StepMs(400);
    EXPECT_THAT(device.Record(), ElementsAre("dialog DialogOpenExternalBrowser", "browser " + opened));
    EXPECT_THAT(Notes(), Contains("TextHyperLink.OnOpenInBrowser: loading to browser URL '" + opened + "'"));
  }
}

TEST_F(Widgets, ASwitchStartsInItsStateAndAFoldReportsClampedChanges) {
  const auto view = Make<SwitchButtonView>(R"(SwitchButtonView {
    toggle: Switch { isOn: true }
    animator: knob
    Animator {
      id: knob
      AnimatorState { name: "On"; when: "Is On" }
      AnimatorState { name: "Off"; unless: "Is On"; from: 1; to: 0 }
    }
  })");
  EXPECT_EQ(view->animator->value, 1);
  view->toggle->SetIsOn(false);
  StepMs(200);
  EXPECT_EQ(view->animator->value, 0);

  const auto fold = Make<NormalizeAnimator>("FoldAnimator {}");
  std::vector<qreal> values;
  fold->OnValueChanged.Subscribe(fold, [&](qreal value) { values.push_back(value); });
  fold->animator->SetTrigger("Expand");
  StepMs(300);
  fold->normalizedValue = 1.2;
  EXPECT_EQ(values.size(), 15);
  EXPECT_EQ(values.back(), 1);
}

TEST_F(Widgets, ABannerWithoutAPictureShowsItsDefault) {
  const auto banner = GetTemplate<GenericBannerView>().Instantiate(scene.Root());
  banner->defaultThumbnail = QImage(30, 10, QImage::Format_Mono);
  banner->SetUpView({.link_id = 7});
  EXPECT_EQ(banner->height(), 250);
  EXPECT_EQ(banner->GetBanner().link_id, 7);
  EXPECT_EQ(Make<ToggleWithTextLabel>("ChoiceRow { choiceId: 3 }")->id, 3);
}

}  // namespace
}  // namespace korvel
