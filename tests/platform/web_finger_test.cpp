#include <QQuickWindow>

#include "platform/app_web_views.h"
#include "platform/web/view_input.h"
#include "platform/web_fixture.h"

// The finger on a web page as the phone's: a tap acts where it lifts, a drag presses nothing and moves what lies under
// it, and a long press is the engine's press.
namespace korvel {
namespace {

// A frame that scrolls, tells its site of its first hover, press and scroll as /hovered, /pressed and /scrolled under
// its NAME, and answers the page's message "copy" with /copied-NAME?RESULT.
QByteArray Frame(const QString& name, int height = 2000) {
  return QString(R"(<body style="margin: 0"><div style="height: %2px">%1</div><script>
      const tell = what => fetch('/' + what + '-%1');
      addEventListener('mousemove', () => tell('hovered'), {once: true});
      addEventListener('pointerdown', () => tell('pressed'));
      addEventListener('scroll', () => tell('scrolled'), {once: true});
      onmessage = () => fetch('/copied-%1?' + document.execCommand('copy'));</script>)")
      .arg(name)
      .arg(height)
      .toUtf8();
}

// A page of the controls that a drag used to press, boxes that scroll, and frames.
QString FingerPage(const Site& site, const Site& stranger) {
  return QString(R"(<body style="margin: 0"><style>
      .control { display: block; box-sizing: border-box; width: 100%; height: 70px; margin: 0 }
      .box { height: 120px; overflow: auto } iframe { display: block; border: 0; width: 100%; height: 120px }</style>
      <form onsubmit="event.preventDefault(); ++acts.sent"><input id=submit class=control type=submit value=送信></form>
      <form onsubmit="event.preventDefault(); ++acts.pictured"><input id=image class=control type=image alt=検索></form>
      <input id=tick class=control type=checkbox><input id=pick class=control type=radio>
      <div id=box class=box><div style="height: 600px">箱</div></div>
      <div id=row class=box style="height: 60px"><div style="width: 2000px">横に長い列</div></div>
      <div id=ended class=box><div style="height: 600px">端の箱</div></div>
      <iframe id=own src=%1/own></iframe><iframe id=foreign src=%2/foreign></iframe>
      <iframe id=short src=%2/short></iframe><div style="height: 3000px">ページ</div>
      <script>const acts = {sent: 0, pictured: 0}; ended.scrollTop = 1e6</script>)")
      .arg(site.Url(), stranger.Url());
}

class FingerInViewTest : public WebTest, public testing::WithParamInterface<size_t> {
 protected:
  // Where `selector` of the top document lies, in the scene's units, once the page has brought it to its middle.
  QPointF At(const QString& selector) {
    const QVariantMap box = Read("(() => { const element = document.querySelector('" + selector +
                                 "'); element.scrollIntoView({block: 'center', behavior: 'instant'}); "
                                 "return element.getBoundingClientRect().toJSON() })()")
                                .toMap();
    // A user drags what has been drawn.
    Events();
    return view->PageToWindow({box["x"].toReal() + 20, box["y"].toReal() + 20}) / scene.Scale();
  }

  QVariant Read(const QString& script) { return Await(view->Evaluate(script)); }

  // Moves the finger over a frame, without a press, until its site hears it: until the engine has drawn a frame, the
  // frame's place belongs to the page around it.
  bool Hover(const QString& selector, const Site& host, const QString& name) {
    for (int tries = 0; tries < 20; ++tries) {
      Finger().MoveTo(At(selector) + QPointF(tries % 2, 0));
      if (AwaitRealTime([&] { return host.requests.contains("/hovered-" + name); }, 300)) return true;
    }
    return false;
  }

  // What the frame's copy command gives where the page asks it now.
  QString CopyIn(Site& host, const QString& frame, const QString& name) {
    const QString prefix = "/copied-" + name + "?";
    for (const QString& path : host.requests.keys()) {
      if (path.startsWith(prefix)) host.requests.remove(path);
    }
    view->EvaluateJS(frame + ".contentWindow.postMessage('copy', '*')");
    std::optional<QString> result;
    AwaitRealTime([&] { return (result = RequestAfter(host, prefix)).has_value(); });
    return result.value_or("no answer");
  }

  Site stranger;
};

// In each web view of the app, configured as its screen configures it: a drag on a control sends, ticks and opens
// nothing and moves the page, while a tap acts on it once; a drag moves the box, the row or the frame under the finger,
// and the page where that is at its end or cannot scroll; and no drag gives a frame a press or the user's act.
TEST_P(FingerInViewTest, ADragPressesNothingAndMovesWhatLiesUnderIt) {
  const AppWebView app = AppWebViews(site.Url())[GetParam()];
  site.pages = {{"/page", FingerPage(site, stranger).toUtf8()}, {"/own", Frame("own")}};
  stranger.pages = {{"/foreign", Frame("foreign")}, {"/short", Frame("short", 50)}};
  Open(app.options);
  app.loadsHtml ? view->LoadHtml(FingerPage(site, stranger)) : view->LoadUrl(site.Url("/page"));
  Events();
  const auto acted = [this] {
    return Read("JSON.stringify([acts.sent, acts.pictured, tick.checked, pick.checked])").toString().toStdString();
  };
  const auto scrolled = [this] { return Read("scrollY").toInt(); };
  for (const char* control : {"#submit", "#image", "#tick", "#pick"}) {
    SCOPED_TRACE(control);
    const QPointF from = At(control);
    const int before = scrolled();
    Finger().Drag(from, {0, -150});
    Events();
    EXPECT_NEAR(scrolled() - before, 90, 2);
    EXPECT_EQ(acted(), "[0,0,false,false]");
  }
  for (const char* control : {"#submit", "#image", "#tick", "#pick"}) Finger().Tap(At(control));
  Events();
  EXPECT_EQ(acted(), "[1,1,true,true]");

  struct Moved {
    const char* where;
    QPointF drag;
    // What the drag moves, and how far that has gone after it.
    const char* what;
  };
  const Moved boxes[] = {
      {"#box", {0, -150}, "box.scrollTop"},
      {"#row", {-150, 0}, "row.scrollLeft"},
      {"#ended", {0, -150}, "scrollY"},
  };
  for (const Moved& box : boxes) {
    SCOPED_TRACE(box.where);
    const QPointF from = At(box.where);
    const int before = Read(box.what).toInt();
    const int page = scrolled();
    Finger().Drag(from, box.drag);
    Events();
    EXPECT_NEAR(Read(box.what).toInt() - before, 90, 2);
    if (QString(box.what) != "scrollY") EXPECT_EQ(scrolled(), page);
  }

  // A frame moves, of the page's origin or another, and where it cannot, the page around it does.
  const std::tuple<const char*, Site*, const char*> frames[] = {
      {"#own", &site, "own"}, {"#foreign", &stranger, "foreign"}, {"#short", &stranger, "short"}};
  for (const auto& [selector, host, name] : frames) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Hover(selector, *host, name));
    const QPointF from = At(selector);
    const int page = scrolled();
    Finger().Drag(from, {0, -150});
    Events();
    if (QString(name) == "short") {
      EXPECT_TRUE(AwaitRealTime([&] { return scrolled() > page + 80; }));
    } else {
      EXPECT_TRUE(AwaitRealTime([&] { return host->requests.contains(QString("/scrolled-") + name); }));
      EXPECT_EQ(scrolled(), page);
    }
  }
  // Nor did a drag give a frame of another origin the user's act: its copy writes nothing, until the user taps it.
  EXPECT_FALSE(stranger.requests.contains("/pressed-foreign"));
  EXPECT_EQ(CopyIn(stranger, "foreign", "foreign"), "false");
  for (int tries = 0; tries < 20 && !stranger.requests.contains("/pressed-foreign"); ++tries) {
    Finger().Tap(At("#foreign"));
    AwaitRealTime([&] { return stranger.requests.contains("/pressed-foreign"); }, 300);
  }
  EXPECT_EQ(CopyIn(stranger, "foreign", "foreign"), "true");
}

INSTANTIATE_TEST_SUITE_P(EveryView, FingerInViewTest, testing::Range<size_t>(0, AppWebViews({}).size()),
                         AppWebViewTestName);

// A page that steps back as a pointer lifts steps nothing on two drags that come close together: the page hears no
// press or lift of a drag at all.
TEST_F(WebTest, QuickDragsStepNoPageBack) {
  site.pages = {
      {"/first", "<a id=next style='display: block; height: 50vh' href=/second>つぎへ</a>"},
      {"/second",
       "<div style='height: 300vh'>ページ</div><script>onpointerup = () => { fetch('/up'); history.back() }</script>"}};
  Open();
  view->LoadUrl(site.Url("/first"));
  Events();
  Tap("#next");
  ASSERT_TRUE(AwaitRealTime([&] { return view->Url() == site.Url("/second"); }));
  const QPointF onPage = view->PageToWindow({225, 400}) / scene.Scale();
  // The second goes down as the first lifts, and rests a moment before it moves.
  Finger finger;
  finger.Fling(onPage, {0, -150}, 50);
  finger.Press(onPage);
  finger.Rest(300);
  finger.Slide({0, -150}, 50);
  finger.Release();
  Pause(300);
  Events();
  EXPECT_EQ(view->Url(), site.Url("/second"));
  EXPECT_FALSE(site.requests.contains("/up"));
  EXPECT_GT(Await(view->Evaluate("scrollY")).toInt(), 150);
}

// A finger that rests past a long press is the engine's press, and what it does after is the engine's: a slider moves
// and a text is selected, where a drag from the same place moves the page and neither.
TEST_F(WebTest, ALongPressIsTheEnginesPress) {
  Open();
  view->LoadHtml(R"(<body style="margin: 0"><input id=slider type=range style="width: 100%; margin: 0">
      <p id=text style="font-size: 30px">長く押して選ぶ文章です。長く押して選ぶ文章です。</p>
      <div style="height: 300vh"></div>)");
  Events();
  const auto at = [this](const QString& selector, qreal x) {
    const QVariantMap box =
        Await(view->Evaluate("document.querySelector('" + selector + "').getBoundingClientRect().toJSON()")).toMap();
    return view->PageToWindow({x, box["y"].toReal() + box["height"].toReal() / 2}) / scene.Scale();
  };
  const auto state = [this] {
    return Await(view->Evaluate("JSON.stringify([slider.value > 60, getSelection().toString().length > 0, scrollY])"))
        .toString()
        .toStdString();
  };
  const auto press = [](QPointF from, double restMs, QPointF by) {
    Finger finger;
    finger.Press(from);
    finger.Rest(restMs);
    finger.Slide(by);
    finger.Release();
  };
  press(at("#slider", 225), 0, {300, 0});
  press(at("#text", 20), 0, {300, 0});
  Events();
  EXPECT_EQ(state(), "[false,false,0]");
  press(at("#slider", 225), kLongPressMs + 100, {300, 0});
  Events();
  press(at("#text", 20), kLongPressMs + 100, {300, 0});
  Events();
  EXPECT_EQ(state(), "[true,true,0]");
}

// On a tablet, the page is magnified, and so is the slop: a slide of seven page pixels is still a tap, and one of
// nine a drag.
TEST_F(WebTest, TheSlopIsInThePagesPixels) {
  scene.Window().resize(768, 1024);
  Open();
  view->LoadHtml(R"(<body style="margin: 0"><p id=link style="height: 50vh" onclick="++taps">タップ</p>
      <div style="height: 300vh"></div><script>let taps = 0</script>)");
  Events();
  const QPointF from = view->PageToWindow({100, 100}) / scene.Scale();
  for (const int slide : {7, 9}) {
    SCOPED_TRACE(slide);
    Await(view->Evaluate("scrollTo(0, 0)"));
    const QPointF by = (view->PageToWindow({0, qreal(slide)}) - view->PageToWindow({0, 0})) / scene.Scale();
    Finger finger;
    finger.Press(from);
    finger.Slide(-by, 100);
    finger.Release();
    Events();
    EXPECT_EQ(Await(view->Evaluate("JSON.stringify([taps, Math.round(scrollY)])")).toString(),
              slide < kDragSlop ? "[1,0]" : QString("[1,%1]").arg(slide));
  }
}

}  // namespace
}  // namespace korvel
