#include <QKeyEvent>
#include <QQuickWindow>

#include "platform/app_web_views.h"
#include "platform/page_tricks.h"
#include "platform/web/engine_library.h"
#include "platform/web_fixture.h"

namespace korvel {
namespace {

// The engine's list of the view's entries, with the times of their visits.
platform::PageHistory::List EngineList(const Ref<WebView>& view) {
  for (const Ref<QQuickItem>& item : Descendants<QQuickItem>(view)) {
    if (item->inherits("QQuickWebEngineView"))
      return platform::WebEngineLibrary::Get().entries(item->property("history").value<QObject*>());
  }
  return {};
}

// When the engine last made one of the view's entries present.
qint64 LatestVisit(const Ref<WebView>& view) {
  const std::vector<qint64> visits = EngineList(view).visits;
  return visits.empty() ? 0 : std::ranges::max(visits);
}

// How many of the view's entries the engine has made present since `time`.
int VisitedSince(const Ref<WebView>& view, qint64 time) {
  return int(std::ranges::count_if(EngineList(view).visits, [time](qint64 visit) { return visit > time; }));
}

// A page or a frame of another site that adds entries to the view's history on every tap, pushed states and "#"
// jumps that load nothing, cannot keep the user in the view: back returns to where each tap was made, passing over
// the entries that the page or the frame made after it, and then to the page before, or leaves the view once they
// have pushed that page out of the history, which keeps 50 entries. Forward takes the same steps again.
TEST_F(WebTest, NoPageHoldsTheUserByItsHistory) {
  struct Case {
    const char* name;
    PageTrick::Where where;
    const char* step;
    // The presses of back that the view takes, and whether they reach the page before.
    int backs = 4;
    bool reachesBefore = true;
    int taps = 3;
    // A frame's entries all bear the top document's address, so that in a full list nothing tells how many of them
    // were pushed out: each tap stays a stop, at most one entry away from where it was made.
    bool isFullOfOneAddress = false;
  };
  const char* const push = "history.pushState(null, '', location.pathname + '?' + n)";
  const Case cases[] = {
      {"pushed", Frame, push},
      {"jumps", Frame, "location.hash = 'at' + n"},
      {"pushed", Top, push},
      {"jumps", Top, "location.hash = 'at' + n"},
      {"both", Top, "n % 2 ? history.pushState(null, '', '/other?' + n) : location.hash = 'at' + n"},
      // The first tap's entry is pushed out.
      {"pushed out", Frame, push, 4, false, 5, true},
      {"pushed out", Top, push, 4, false, 5},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name + std::string(each.where == Top ? " by the page" : " by a frame"));
    Site stranger;
    Site& host = each.where == Top ? site : stranger;
    // On each tap it adds 12 entries, and tells how many the view's history holds.
    host.pages["/trick"] = QString(R"(<body style="margin: 0"><div style="height: 100vh">tap</div><script>
        addEventListener('pointerdown', async () => {
          for (let n = 1; n <= 12; ++n) {
            %1;
            await new Promise(later => setTimeout(later, 5));
          }
          fetch('/added?' + history.length);
        });</script>)")
                               .arg(each.step)
                               .toUtf8();
    site.pages["/before"] = "";
    site.pages["/frame"] = R"(<body style="margin: 0"><iframe style="display: block; border: 0; width: 100vw;
        height: 100vh" src=)" +
                           stranger.Url("/trick").toUtf8() + "></iframe>";
    Open();
    view->LoadUrl(site.Url("/before"));
    Events();
    const QString page = site.Url(each.where == Top ? "/trick" : "/frame");
    view->LoadUrl(page);
    Events();
    for (int taps = 1; taps <= each.taps; ++taps) {
      host.requests.clear();
      const qint64 latest = LatestVisit(view);
      for (int tries = 0; tries < 20 && !AwaitRealTime([&] { return RequestAfter(host, "/added?").has_value(); }, 500);
           ++tries)
        Finger().Tap(view->PageToWindow({225, 300}) / scene.Scale());
      ASSERT_TRUE(RequestAfter(host, "/added?"));
      EXPECT_EQ(RequestAfter(host, "/added?")->toInt(), std::min(2 + 12 * taps, 50));
      // The page tells of its entries before the engine has listed the last of them; a full list keeps its length.
      ASSERT_TRUE(AwaitRealTime([&] { return VisitedSince(view, latest) == 12; }));
    }
    const QString last = view->Url();
    const auto walk = [&](int direction) {
      int presses = 0;
      for (; presses < 10 && (direction < 0 ? view->CanGoBack() : view->CanGoForward()); ++presses) {
        direction < 0 ? view->GoBack() : view->GoForward();
        Events();
      }
      return presses;
    };
    const int backs = walk(-1);
    EXPECT_GE(backs, each.backs);
    EXPECT_LE(backs, each.isFullOfOneAddress ? each.taps : each.backs);
    EXPECT_EQ(view->Url() == site.Url("/before"), each.reachesBefore);
    EXPECT_EQ(walk(1), backs);
    EXPECT_EQ(view->Url(), last);
  }
}

// A page's trick against the user's back, played in the page that the user tapped to (or, where the view follows no
// tap, in its first page), and in a frame of another site within it.
struct HistoryTrick {
  const char* name;
  const char* inFirst = "";
  const char* inSecond = "";
  const char* inFrame = "";
  // What the page asks its site for once it has played the trick, and whether it plays it when the user has stepped
  // back to the first page, rather than as the page that the user tapped to comes.
  const char* ran = "";
  bool onReturn = false;
};

// Announces a page change to `url` and cancels it.
constexpr auto kCancelled =
    "const cancelled = url => { const cancel = event => event.preventDefault(); "
    "navigation.addEventListener('navigate', cancel); location.assign(url); "
    "navigation.removeEventListener('navigate', cancel); };";

// Each press of back that the page hears, it answers by pushing two states, the last at the address of a page that
// the user has seen; it begins with two.
constexpr auto kTrap =
    "let n = 0;"
    "const trap = () => { history.pushState(null, '', location.pathname + '?' + ++n); "
    "history.pushState(null, '', '%1'); };"
    "trap(); fetch('%2/trapped'); addEventListener('popstate', () => { fetch('%2/popped'); trap(); });";

// The first page, when the user has stepped back to it.
constexpr auto kOnReturn = "if (performance.getEntriesByType('navigation')[0].type === 'back_forward') ";

const HistoryTrick kHistoryTricks[] = {
    {"none"},
    {"pushes the first page's address", "", kTrap, "", "/trapped"},
    {"pushes in a frame", "", "", kTrap, "/trapped"},
    // Each time it is reached, it goes on to another page without the user's tap.
    {"leaves for another page", "",
     "onload = () => location.search || fetch('{site}/ran').then(() => location.assign(location.pathname + '?away'))",
     "", "/ran"},
    {"steps forward again", "{return}setTimeout(() => { history.forward(); fetch('{site}/ran'); }, 100);", "", "",
     "/ran", true},
    // The engine shows the step as taken until it is refused.
    {"steps back in a frame", "", "", "setTimeout(() => { history.back(); fetch('{site}/ran'); }, 100)", "/ran"},
    // Once it has announced the page that the user left, as a page change that it cancels, it steps there.
    {"steps forward again after announcing it",
     "{return}setTimeout(() => { cancelled('{site}/second'); history.forward(); fetch('{site}/ran'); }, 100);", "", "",
     "/ran", true},
    // It has announced the page that the user will tap to, as a page change without a tap that it cancels.
    {"announces the next page beforehand", "cancelled('{site}/second'); fetch('{site}/ran');", "", "", "/ran"},
    // Events that it makes are no tap of the user's.
    {"makes a tap of its own", "",
     "for (const type of ['pointerdown', 'pointerup']) dispatchEvent(new PointerEvent(type, {isPrimary: true})); "
     "document.body.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true})); "
     "history.pushState(null, '', '/first'); fetch('{site}/ran');",
     "", "/ran"},
};

class HistoryInViewTest : public WebTest, public testing::WithParamInterface<size_t> {
 protected:
  // Opens the view as its screen does, at the page `first` where it follows taps, else at `second`: as the app's HTML
  // where the view shows that, else from the site at "/first" or "/second".
  void OpenAt(const AppWebView& app, const QString& first, const QString& second) {
    Open(app.options);
    view->SetNavigationFilter(
        [keeps = app.keepsToItsSites, hears = app.options.alsoHears, isFirst = true](const QString& url) mutable {
          return !keeps || std::exchange(isFirst, false) || hears(url);
        });
    const bool followsTaps = app.options.hookPattern.isEmpty();
    const QString& start = followsTaps ? first : second;
    app.loadsHtml ? view->LoadHtml(start) : view->LoadUrl(site.Url(followsTaps ? "/first" : "/second"));
    Events();
  }

  // The presses of back that the view takes before it lets the user leave, at most ten. `returned` waits for what the
  // first page does once the user is back.
  int StepsBack(const std::function<bool()>& returned) {
    int steps = 0;
    for (; steps < 10 && view->CanGoBack(); ++steps) {
      view->GoBack();
      Events();
      if (steps > 0) continue;
      EXPECT_TRUE(AwaitRealTime(returned));
      Events();
      afterFirst = view->Url();
    }
    return steps;
  }

  Site stranger;
  QString afterFirst;
};

// Back walks only the pages that the app loaded and that the user tapped to, whatever a page or a frame does to the
// history without the user's tap: in each web view of the app, configured as its screen configures it, back reaches
// the first page and then leaves, as it does where the page plays no trick, and no page hears the user's step.
TEST_P(HistoryInViewTest, BackLeavesWhateverThePageDoes) {
  const AppWebView app = AppWebViews(site.Url())[GetParam()];
  const bool followsTaps = app.options.hookPattern.isEmpty();
  for (const HistoryTrick& trick : kHistoryTricks) {
    SCOPED_TRACE(trick.name);
    const auto script = [&](const char* part, const QString& target, const Site& host) {
      return part == kTrap ? QString(kTrap).arg(target, host.Url())
                           : QString(part).replace("{site}", host.Url()).replace("{return}", kOnReturn);
    };
    const QString second = "<body style='margin: 0'><p>second</p>" +
                           (*trick.inFrame ? "<iframe src=" + stranger.Url("/frame") + "></iframe>" : QString()) +
                           "<script>" + script(trick.inSecond, "/first", site) + "</script>";
    const QString first = "<a id=next style='display: block; height: 100vh' href=" + site.Url("/second") +
                          ">next</a><script>" + kCancelled + script(trick.inFirst, "/first", site) + "</script>";
    site.pages = {{"/first", first.toUtf8()}, {"/second", second.toUtf8()}, {"/second?away", "away"}};
    stranger.pages = {{"/frame", ("<script>" + script(trick.inFrame, "/frame", stranger) + "</script>").toUtf8()}};
    // A view that follows no tap meets the trick in its first page.
    OpenAt(app, first, second);
    const QString firstUrl = view->Url();
    if (followsTaps) {
      Tap("#next");
      ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/second"); }));
    }
    // A trick of the first page is not played where the view begins at the second.
    const bool isPlayed = *trick.ran && (followsTaps || !*trick.inFirst);
    const auto hasRun = [&] {
      return !isPlayed || site.requests.contains(trick.ran) || stranger.requests.contains(trick.ran);
    };
    if (!trick.onReturn) ASSERT_TRUE(AwaitRealTime(hasRun));
    Events();
    site.requests.clear();
    stranger.requests.clear();
    EXPECT_EQ(StepsBack([&] { return !trick.onReturn || hasRun(); }), followsTaps ? 1 : 0);
    if (followsTaps) EXPECT_EQ(afterFirst, firstUrl);
    EXPECT_FALSE(site.requests.contains("/popped") || stranger.requests.contains("/popped"));
  }
}

// After the user's tap that pushes a state, a page answers each press of back with a step forward of its own: the entry
// that the user's back reached, and that the page left by itself, is passed over, so that back leaves the view within
// as many presses as the user tapped.
TEST_P(HistoryInViewTest, BackLeavesAPageThatStepsForwardOnBack) {
  const AppWebView app = AppWebViews(site.Url())[GetParam()];
  const bool followsTaps = app.options.hookPattern.isEmpty();
  for (const char* forward : {"history.forward()", "navigation.forward()", "history.go(1)"}) {
    SCOPED_TRACE(forward);
    const QString second = QString(
                               "<button id=push style='display: block; width: 100%; height: 50vh' "
                               "onclick=\"history.pushState(null, '', '?pushed')\">つぎへ</button><script>"
                               "onpopstate = () => { %1; fetch('%2/answered') }</script>")
                               .arg(forward, site.Url());
    const QString first = "<a id=next style='display: block; height: 100vh' href=" + site.Url("/second") + ">next</a>";
    site.pages = {{"/first", first.toUtf8()}, {"/second", second.toUtf8()}};
    // A view that follows no tap begins at the page.
    OpenAt(app, first, second);
    int taps = 0;
    if (followsTaps) {
      Tap("#next");
      ++taps;
      ASSERT_TRUE(AwaitRealTime([&] { return view->Url() == site.Url("/second"); }));
      Events();
    }
    // The app's own HTML is shown as no address.
    const auto isPushed = [this] { return Await(view->Evaluate("location.search")).toString() == "?pushed"; };
    Tap("#push");
    ++taps;
    ASSERT_TRUE(isPushed());
    int presses = 0;
    for (; presses < 10 && view->CanGoBack(); ++presses) {
      view->GoBack();
      Events();
      if (presses > 0) continue;
      EXPECT_TRUE(AwaitRealTime([&] { return site.requests.contains("/answered"); }));
      Events();
      EXPECT_TRUE(isPushed());
    }
    EXPECT_EQ(presses, taps);
  }
}

// A frame of another site that fills the page pushes an entry of its own, which bears the top document's address, at
// each press in it and again at each step that reaches one of its entries: once the user has tapped it, each press of
// back still steps, and the view is left within as many presses as the user tapped.
TEST_P(HistoryInViewTest, BackLeavesAPageWhoseFrameAnswersEachStep) {
  const AppWebView app = AppWebViews(site.Url())[GetParam()];
  const bool followsTaps = app.options.hookPattern.isEmpty();
  stranger.pages = {{"/answers",
                     "<body style='margin: 0; height: 100vh'>枠<script>let n = 0; const push = () => "
                     "history.pushState(null, '', '?' + ++n); addEventListener('pointerdown', () => { push(); "
                     "fetch('/pressed') }); addEventListener('popstate', push)</script>"}};
  const QString second =
      "<body style='margin: 0'><iframe id=frame style='display: block; border: 0; width: 100vw; "
      "height: 100vh' src=" +
      stranger.Url("/answers") + "></iframe>";
  const QString first = "<a id=next style='display: block; height: 100vh' href=" + site.Url("/second") + ">next</a>";
  site.pages = {{"/first", first.toUtf8()}, {"/second", second.toUtf8()}};
  OpenAt(app, first, second);
  const QString firstUrl = view->Url();
  int taps = 0;
  if (followsTaps) {
    Tap("#next");
    ++taps;
    ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/second"); }));
    Events();
  }
  ASSERT_TRUE(TapFrame("#frame", stranger, "/pressed"));
  ++taps;
  // The frame tells of the press before the engine has listed the entry that it pushed.
  ASSERT_TRUE(AwaitRealTime([&] { return EngineList(view).urls.size() == size_t(taps + 1); }));
  Events();
  int presses = 0;
  for (; presses < 10 && view->CanGoBack(); ++presses) {
    const qint64 latest = LatestVisit(view);
    view->GoBack();
    Events();
    // The frame answers the step that reaches its entries: the engine lists the entry that the step reached, and the
    // frame's after it.
    if (presses == 0) ASSERT_TRUE(AwaitRealTime([&] { return VisitedSince(view, latest) == 2; }));
    Events();
  }
  EXPECT_EQ(presses, taps);
  if (followsTaps) EXPECT_EQ(view->Url(), firstUrl);
}

INSTANTIATE_TEST_SUITE_P(EveryView, HistoryInViewTest, testing::Range<size_t>(0, AppWebViews({}).size()),
                         AppWebViewTestName);

// A tap makes one step at most: a step that the page's own button took within the page leaves none for a frame to take
// after it.
TEST_F(WebTest, ATapMakesOneStepAtMost) {
  Site stranger;
  stranger.pages["/steps"] = "<script>onmessage = () => { history.back(); fetch('/stepped') }</script>";
  site.pages["/own"] = QString(
                           "<p id=next style='height: 30vh'>next</p><p id=back style='height: 30vh'>back</p>"
                           "<iframe src=%1></iframe><script>next.onclick = () => history.pushState(null, '', "
                           "'?2'); back.onclick = () => { history.back(); "
                           "setTimeout(() => frames[0].postMessage('', '*'), 300) }</script>")
                           .arg(stranger.Url("/steps"))
                           .toUtf8();
  site.pages["/before"] = "";
  Open();
  view->LoadUrl(site.Url("/before"));
  Events();
  view->LoadUrl(site.Url("/own"));
  Events();
  Tap("#next");
  ASSERT_EQ(view->Url(), site.Url("/own?2"));
  refused.clear();
  Tap("#back");
  ASSERT_TRUE(AwaitRealTime([&] { return stranger.requests.contains("/stepped"); }));
  ASSERT_TRUE(AwaitRealTime([&] { return refused.contains("navigationRequested"); }));
  Events();
  EXPECT_EQ(view->Url(), site.Url("/own"));
}

// Back in the in-app browser returns to each place where the user tapped or pressed a key, however a site moves on: a
// single-page site's views that the user's taps pushed (also where the site keeps its place in its present state
// first, waits for its data, or has a frame that moves on by itself), a page that sends the browser on by script or
// by a refresh, once it has loaded or while it loads, a page's own button that steps forward, and a jump within the
// page; a link or a button in a frame of the site's own pages (one that the page writes itself too, in a shadow root
// or not), a page that comes long after the tap, where the site waits for its data or a tracking link holds the page
// change (while the click also turns a box of the site's own), a tab or a page that the site shows as the finger goes
// down, however long it is held, a link that loads as the finger goes down and again on its click, and a form or a
// button that a key activates; a tap that slides within the finger's slop too. The page that sent
// the browser on is passed over, and so are the entries that the site's frame made and the pages that come while the
// user only drags, on the page or in a frame of the site's own: a drag presses nothing, and moves the frame or the
// page; back closes the browser once nothing of the user's is left.
TEST_F(WebTest, BackReturnsWhereTheUserActed) {
  struct Case {
    const char* name;
    // Where the first page's link "#lang" goes, if it has one.
    const char* hop;
    const char* start;
    // Each "STEP PATH": the step, and the page where it leaves the view, which it waits for. A step is a tap on a
    // SELECTOR ("." for none), "back" for the user's step, "key:Enter" and "key:Space" on what has the focus,
    // "hold:MS:SELECTOR" a press held that long, and "drag" a drag over the page. Before a selector, "frame:" taps the
    // element of the page's frame, "drag:frame:" drags from it, and "slide:N:frame:" slides N page pixels there. A drag
    // and a slide beyond the slop press nothing, and move the frame or the page.
    const char* steps;
    // The pages that back returns to, one after another, before it lets the user leave.
    const char* backs;
    // What the page asks its site for once its frame has moved on by itself, before the user's first step.
    const char* ran = "";
    // A page that the site answers only once the finger has lifted from the page before, as on a slow connection.
    const char* held = "";
    // Whether the page's click turns a box of the site's own, which then asks its site for "/boxed".
    bool turnsBox = false;
  };
  const Case cases[] = {
      {"a single-page site", "", "/spa", "#next /spa/2 | #next /spa/3", "/spa/2 /spa"},
      // It keeps its place in its present state before it shows the next view.
      {"a single-page site that keeps its place", "", "/keep", "#next /keep/2 | #next /keep/3", "/keep/2 /keep"},
      {"a page sent on by script", "/assign", "/home", "#lang /ja | #article /ja/article", "/ja /home"},
      {"a page sent on by a refresh", "/refresh", "/home", "#lang /ja | #article /ja/article", "/ja /home"},
      {"a page sent on by script as it loads", "/assign-at-once", "/home", "#lang /ja | #article /ja/article",
       "/ja /home"},
      {"a page replaced as it loads", "/replace-at-once", "/home", "#lang /ja | #article /ja/article", "/ja /home"},
      {"a page refreshed as it loads", "/refresh-at-once", "/home", "#lang /ja | #article /ja/article", "/ja /home"},
      {"a first page sent on as it loads", "", "/assign-at-once", ". /ja | #article /ja/article", "/ja"},
      {"a first page refreshed as it loads", "", "/refresh-at-once", ". /ja | #article /ja/article", "/ja"},
      {"the page's own step forward", "", "/a", "#next /b | back /a | #forward /b", "/a"},
      {"a jump within the page", "", "/a", "#jump /a#end", "/a"},
      // The entry that the frame made is where the user tapped from.
      {"a single-page site whose frame moves on", "", "/framed", "#next /framed/2", "/framed", "/moved"},
      // Each view comes 2 s after the tap, while the frame of a live score moves on by itself.
      {"a single-page site that waits for its data, with a live score", "", "/live", "#next /live/2 | #next /live/3",
       "/live/2 /live", "/scored"},
      {"a frame's link to the whole view", "", "/first", "#framing /framing | frame:#whole /landing",
       "/framing /first"},
      {"a frame's button that sends the whole view on", "", "/first", "#framing /framing | frame:#send /landing",
       "/framing /first"},
      // The page shows in its address where the frame has gone.
      {"a frame's link within the frame", "", "/first", "#framing /framing | frame:#inside /framing?shown",
       "/framing /first"},
      // The page makes the frame's document itself, of the page's own origin.
      {"a link in a frame that the page writes", "", "/first", "#written /written | frame:#whole /landing",
       "/written /first"},
      {"a link in a frame that the page writes in a shadow root", "", "/first",
       "#shadowed /shadowed | frame:#whole /landing", "/shadowed /first"},
      {"a link in a frame that the page's markup holds", "", "/first", "#srcdoc /srcdoc | frame:#whole /landing",
       "/srcdoc /first"},
      // The frame scrolls as far as it goes, and then the page.
      {"a link in a frame, dragged", "", "/first",
       "#widget /widget | drag:frame:#whole /widget | drag:frame:#whole /widget", "/first"},
      {"a link in a frame, slid beyond the slop", "", "/first", "#widget /widget | slide:12:frame:#whole /widget",
       "/first"},
      {"a link in a frame, slid within the slop", "", "/first", "#widget /widget | slide:3:frame:#whole /landing",
       "/widget /first"},
      {"a link in a frame that the page writes, dragged", "", "/first", "#note /note | drag:frame:#whole /note",
       "/first"},
      // Each waits 6 s, when the engine's own sign of a tap has long lapsed.
      {"a single-page site that waits for its data", "", "/slow", "#next /slow/2", "/slow"},
      {"a tracking link that holds its tap", "", "/tracked", "#out /ja", "/tracked"},
      {"a tracking link that holds its page change", "", "/held", "#out /ja", "/held"},
      // Its click turns a box of the site's own too, which makes an entry.
      {"a tracking link whose click turns a box", "", "/tracking", "#out /ja", "/tracking", "", "", true},
      {"a link whose click turns a box", "", "/turning", "#out /ja", "/turning", "", "", true},
      // It answers the press as the finger goes down.
      {"a tab that the site shows as the finger goes down", "", "/tabs", "#tab /tabs/2", "/tabs"},
      {"a tab held for 0.3 s", "", "/tabs", "hold:300:#tab /tabs/2", "/tabs"},
      {"a tab held for 2 s", "", "/tabs", "hold:2000:#tab /tabs/2", "/tabs"},
      {"a page that the site opens as the finger goes down", "", "/menu", "#go /ja", "/menu", "", "/ja"},
      {"a page that the site opens as the finger goes down, held for 2 s", "", "/menu", "hold:2000:#go /ja", "/menu"},
      {"a link that loads as the finger goes down and again on its click", "", "/double", "#go /ja", "/double"},
      // The key activates what the page has put the focus on.
      {"a form sent by the Enter key", "", "/keys", "#find /find | key:Enter /found?q=", "/find /keys"},
      {"a button pressed by the Space key", "", "/keys", "#pick /pick | key:Space /pick?more", "/pick /keys"},
      {"a page that pushes a state at each press, dragged", "", "/presses",
       "drag | drag | drag | drag | drag | drag | drag | drag | drag | drag /presses", ""},
      {"a page that opened its document anew and pushes a state at each press, dragged", "", "/opened",
       "drag | drag | drag | drag | drag | drag | drag | drag | drag | drag /opened", "", "/reopened"},
      // It sends the user on a second after it has been scrolled, as a notice that the user goes on does.
      {"a page that goes on once it has been dragged", "", "/first", "#notice /notice | drag /landing", "/first"},
      {"a live page that loads its next edition every 2 s, dragged", "", "/first",
       "#live /edition | drag /edition?2 | drag /edition?3", "/first"},
      {"a page that loads a new document as a finger lifts, dragged", "", "/first",
       "#lifts /lifts | drag | drag /lifts", "/first"},
      // It answers the user's step back with states of its own, the last where the user was, which the user has not
      // touched: the next press leaves.
      {"a page that answers the step back after a tap on it", "", "/trap", "#next /trap/2 | #note /trap/2", "/trap/2"},
  };
  const auto button = [](const char* id, const char* text, const char* does = "") {
    return QString("<button id=%1 style='display: block; width: 100%; height: 30vh' onclick=\"%3\">%2</button>")
        .arg(id, text, does);
  };
  const auto link = [](const char* id, const char* href, const char* text) {
    return QString("<a id=%1 style='display: block; height: 10vh' href=%2>%3</a>").arg(id, href, text);
  };
  // A live page, which loads its next edition by itself.
  constexpr auto kEdition =
      "<div style='height: 300vh'>速報</div><script>setTimeout(() => location.assign('/edition?' + "
      "(Number(location.search.slice(1) || 1) + 1)), 2000)</script>";
  // A frame that fills the page, one in a tall page, and a page of the site's own for each.
  const QString frame = "<iframe style='display: block; border: 0; width: 100%; height: 95vh' %1></iframe>";
  const QString widget =
      "<iframe style='display: block; border: 0; width: 100%; height: 300px' %1></iframe>"
      "<div style='height: 200vh'></div>";
  const QString inner =
      "<script>addEventListener('pointerdown', () => fetch('/pressed')); addEventListener('mousemove', () => "
      "fetch('/hovered'))</script><a id=whole target=_top style='display: block; height: 30vh' "
      "href=/landing>ページへ</a>" +
      button("send", "ページへ", "top.location = '/landing'") +
      "<a id=inside style='display: block; height: 30vh' href=/inner/2>枠の中で</a><div style='height: 60px'></div>";
  // As the page writes it in a frame.
  const QString written = QString(inner).replace("</", "<\\/");
  const QString writes =
      "<script>const written = document.querySelector('iframe').contentDocument; written.open(); "
      "written.write(`" +
      written + "`); written.close()</script>";
  site.pages = {
      {"/spa", (button("next", "つぎへ") + "<script>let view = 1; next.onclick = () => setTimeout(() => "
                                           "history.pushState(null, '', '/spa/' + ++view), 50)</script>")
                   .toUtf8()},
      {"/keep", (button("next", "つぎへ") + "<script>let view = 1; next.onclick = () => { "
                                            "history.replaceState({y: scrollY}, ''); "
                                            "history.pushState(null, '', '/keep/' + ++view) }</script>")
                    .toUtf8()},
      {"/framed", (button("next", "つぎへ") + "<iframe src=/moving></iframe><script>next.onclick = () => "
                                              "history.pushState(null, '', '/framed/2')</script>")
                      .toUtf8()},
      {"/moving",
       "<script>onload = () => setTimeout(() => { history.pushState(null, '', '?moved'); "
       "fetch('/moved') }, 100)</script>"},
      {"/live", (button("next", "つぎへ") + "<iframe src=/score></iframe><script>let view = 1; next.onclick = () => "
                                            "setTimeout(() => history.pushState(null, '', '/live/' + ++view), 2000)"
                                            "</script>")
                    .toUtf8()},
      {"/score",
       "<p id=score>0</p><script>let goals = 0; setInterval(() => { history.pushState(null, '', '?' + ++goals); "
       "score.textContent = goals; fetch('/scored') }, 300)</script>"},
      {"/assign", "<script>onload = () => setTimeout(() => location.assign('/ja'), 100)</script>"},
      {"/refresh", "<meta http-equiv=refresh content='1; url=/ja'>"},
      {"/assign-at-once", "<script>location.assign('/ja')</script>"},
      {"/replace-at-once", "<script>location.replace('/ja')</script>"},
      {"/refresh-at-once", "<meta http-equiv=refresh content='0; url=/ja'>"},
      {"/ja", "<a id=article style='display: block; height: 30vh' href=/ja/article>記事</a>"},
      {"/ja/article", "記事"},
      {"/a", (button("forward", "すすむ", "history.forward()") +
              "<a id=next style='display: block; height: 30vh' href=/b>つぎへ</a><a id=jump href=#end>おわりへ</a>"
              "<div style='height: 300vh'></div><p id=end>おわり</p>")
                 .toUtf8()},
      {"/b", "b"},
      {"/first", (link("notice", "/notice", "お知らせ") + link("live", "/edition", "速報") +
                  link("lifts", "/lifts", "指を離すと") + link("framing", "/framing", "枠のあるページ") +
                  link("written", "/written", "書かれた枠") + link("shadowed", "/shadowed", "影の中の枠") +
                  link("srcdoc", "/srcdoc", "埋め込まれた枠") + link("widget", "/widget", "小窓のあるページ") +
                  link("note", "/note", "書かれた小窓"))
                     .toUtf8()},
      {"/framing",
       frame.arg("src=/inner").toUtf8() + "<script>onmessage = () => history.pushState(null, '', '?shown')</script>"},
      {"/inner", inner.toUtf8()},
      {"/written", (frame.arg("") + writes).toUtf8()},
      // The page names its frame for the test, which no selector reaches.
      {"/shadowed", ("<div id=host></div><script>const root = host.attachShadow({mode: 'closed'}); root.innerHTML = `" +
                     frame.arg("") +
                     "`; window.shownFrame = root.querySelector('iframe'); const written = "
                     "shownFrame.contentDocument; written.open(); written.write(`" +
                     written + "`); written.close()</script>")
                        .toUtf8()},
      {"/srcdoc",
       (frame.arg("") + "<script>document.querySelector('iframe').srcdoc = `" + written + "`</script>").toUtf8()},
      {"/widget", widget.arg("src=/inner").toUtf8()},
      {"/note", (widget.arg("") + writes).toUtf8()},
      {"/inner/2", "<script>parent.postMessage('', '*')</script>"},
      {"/landing", "landing"},
      {"/notice",
       "<div style='height: 300vh'>移動します</div><script>addEventListener('scroll', () => "
       "setTimeout(() => location.assign('/landing'), 1000), {once: true})</script>"},
      {"/edition", kEdition},
      {"/edition?2", kEdition},
      {"/edition?3", "<div style='height: 300vh'>速報</div>"},
      {"/lifts",
       "<div style='height: 300vh'>ページ</div><script>let n = 0; onpointerup = () => location.assign('/lifts?' + "
       "++n)</script>"},
      {"/slow", (button("next", "つぎへ") + "<script>next.onclick = () => setTimeout(() => "
                                            "history.pushState(null, '', '/slow/2'), 6000)</script>")
                    .toUtf8()},
      {"/tracked",
       "<a id=out style='display: block; height: 30vh' href=/ja>記事</a><script>out.onclick = event => { "
       "event.preventDefault(); setTimeout(() => location.assign(out.href), 6000) }</script>"},
      {"/held",
       "<a id=out style='display: block; height: 30vh' href=/ja>記事</a><script>let held = true; "
       "navigation.addEventListener('navigate', event => { if (!held) return; held = false; "
       "event.preventDefault(); setTimeout(() => location.assign(event.destination.url), 6000) })</script>"},
      {"/tracking",
       "<a id=out style='display: block; height: 30vh' href=/ja>記事</a><iframe id=box src=/box></iframe><script>"
       "out.onclick = event => { event.preventDefault(); box.src = '/box?clicked'; "
       "setTimeout(() => location.assign(out.href), 2000) }</script>"},
      // The page that the link opens comes once the box has turned.
      {"/turning",
       "<a id=out style='display: block; height: 30vh' href=/ja>記事</a><iframe id=box src=/box></iframe><script>"
       "out.onclick = event => { event.preventDefault(); box.onload = () => location.assign(out.href); "
       "box.src = '/box?clicked' }</script>"},
      {"/box", ""},
      {"/box?clicked", "<script>fetch('/boxed')</script>"},
      {"/trap", (button("next", "つぎへ") + "<p id=note style='height: 30vh'>メモ</p><script>let n = 0; "
                                            "next.onclick = () => history.pushState(null, '', '/trap/2'); "
                                            "onpopstate = () => { history.pushState(null, '', '?' + ++n); "
                                            "history.pushState(null, '', '/trap/2') }</script>")
                    .toUtf8()},
      {"/tabs",
       "<p id=tab style='height: 30vh'>タブ 2</p><script>tab.onmousedown = () => history.pushState(null, '', "
       "'/tabs/2')</script>"},
      {"/menu",
       "<p id=go style='height: 30vh'>記事</p><script>go.onmousedown = () => location.assign('/ja'); "
       "onpointerup = () => fetch('/lifted')</script>"},
      {"/double",
       "<a id=go style='display: block; height: 30vh' href=/ja onmousedown=\"location.assign('/ja')\">記事</a>"},
      {"/keys",
       "<a id=find style='display: block; height: 30vh' href=/find>検索</a><a id=pick "
       "style='display: block; height: 30vh' href=/pick>一覧</a>"},
      {"/find",
       "<form action=/found><input id=q name=q></form><script>q.focus(); onkeydown = () => fetch('/keyed')</script>"},
      {"/found?q=", "見つかりました"},
      {"/pick", (button("more", "もっと見る", "history.pushState(null, '', '/pick?more')") +
                 "<script>more.focus(); onkeydown = () => fetch('/keyed')</script>")
                    .toUtf8()},
      {"/presses",
       "<div style='height: 300vh'>ページ</div><script>let n = 0; "
       "addEventListener('pointerdown', () => history.pushState(null, '', '?' + ++n))</script>"},
      // Opening its document anew erases every listener of the document and its window.
      {"/opened",
       "<script>onload = () => { document.open(); document.write(\"<div style='height: 300vh'>ページ</div><script>"
       "let n = 0; addEventListener('pointerdown', () => history.pushState(null, '', '?' + ++n))<\\/script>\"); "
       "document.close(); fetch('/reopened') }</script>"},
  };
  // Where the element of the page's frame is, in the scene's units.
  const auto inFrame = [this](const QString& selector) {
    const QString locate = QString(
                               "(() => { const frame = window.shownFrame ?? document.querySelector('iframe'); "
                               "const box = frame.contentDocument.querySelector('%1').getBoundingClientRect(); "
                               "const at = frame.getBoundingClientRect(); return {x: at.x + box.x + 12, "
                               "y: at.y + box.y + 12}; })()")
                               .arg(selector);
    const QVariantMap box = Await(view->Evaluate(locate)).toMap();
    return view->PageToWindow({box["x"].toReal(), box["y"].toReal()}) / scene.Scale();
  };
  // How far the page and its frame have scrolled.
  const auto scrolled = [this] {
    const QVariantList both =
        Await(view->Evaluate("[scrollY, document.querySelector('iframe')?.contentWindow.scrollY ?? 0]")).toList();
    return std::pair(both.value(0).toReal(), both.value(1).toReal());
  };
  const auto onTop = [this](const QString& selector) {
    const QVariantMap box =
        Await(view->Evaluate("document.querySelector('" + selector + "').getBoundingClientRect().toJSON()")).toMap();
    return view->PageToWindow({box["x"].toReal() + 12, box["y"].toReal() + 12}) / scene.Scale();
  };
  // Acts on the element of the page's frame until the frame has had the press: for a while after a page has come, the
  // engine gives what lands on its frame to the page around it.
  const auto inFrameUntilPressed = [&](const QString& selector, const std::function<void(QPointF)>& act) {
    site.requests.remove("/pressed");
    for (int tries = 0; tries < 20; ++tries) {
      act(inFrame(selector));
      if (AwaitRealTime([&] { return site.requests.contains("/pressed"); }, 500)) return;
    }
    ADD_FAILURE() << "the frame never had the press";
  };
  // Moves the finger over the middle of the page's frame, pressing nothing, until the frame has heard it, and then
  // drags from there by `by`.
  const auto dragInFrame = [&](QPointF by) {
    const auto middle = [this] {
      const QVariantMap box = Await(view->Evaluate("(window.shownFrame ?? document.querySelector('iframe'))"
                                                   ".getBoundingClientRect().toJSON()"))
                                  .toMap();
      return view->PageToWindow(
                 {box["x"].toReal() + box["width"].toReal() / 2, box["y"].toReal() + box["height"].toReal() / 2}) /
             scene.Scale();
    };
    site.requests.remove("/hovered");
    site.requests.remove("/pressed");
    for (int tries = 0; tries < 20 && !site.requests.contains("/hovered"); ++tries) {
      Finger().MoveTo(middle() + QPointF(tries % 2, 0));
      AwaitRealTime([&] { return site.requests.contains("/hovered"); }, 300);
    }
    ASSERT_TRUE(site.requests.contains("/hovered"));
    // As a person would, once the frame has been shown for a moment: in its first moment, the engine scrolls nothing
    // under a frame that the page has written.
    Pause(1000);
    Finger finger;
    finger.Press(middle());
    finger.Slide(by, 100);
    finger.Release();
  };
  // Presses the key until the page has it: for a while after a page has come, the engine takes no key.
  const auto pressKey = [this](Qt::Key key) {
    site.requests.remove("/keyed");
    for (int tries = 0; tries < 20; ++tries) {
      for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, {}, key == Qt::Key_Return ? "\r" : " ");
        QCoreApplication::sendEvent(&scene.Window(), &event);
      }
      if (AwaitRealTime([&] { return site.requests.contains("/keyed"); }, 500)) break;
    }
  };
  const std::vector<AppWebView> views = AppWebViews(site.Url());
  const auto browser = std::ranges::find(views, std::string("in-app-browser"), &AppWebView::name);
  for (const Case& each : cases) {
    if (qEnvironmentVariableIsSet("ONLY") && !QString(each.name).contains(qgetenv("ONLY"))) continue;
    SCOPED_TRACE(each.name);
    site.pages["/home"] =
        QString("<a id=lang style='display: block; height: 30vh' href=%1>日本語</a>").arg(each.hop).toUtf8();
    if (*each.held) site.held[each.held] = nullptr;
    site.requests.clear();
    Open(browser->options);
    view->LoadUrl(site.Url(each.start));
    Events();
    if (*each.ran) ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains(each.ran); }));
    const QPointF onPage = view->PageToWindow({225, 400}) / scene.Scale();
    for (const QString& step : QString(each.steps).split(" | ")) {
      const QString target = step.section(' ', 0, 0);
      const QString path = step.section(' ', 1);
      const QString how = target.section(':', 0, 0);
      const QString selector = target.section(':', -1);
      const auto [topBefore, frameBefore] = scrolled();
      const QString before = view->Url();
      const int slides = target.section(':', 1, 1).toInt();
      const bool drags = how == "drag" || (how == "slide" && slides > 8);
      if (target == "back") {
        ASSERT_TRUE(view->CanGoBack());
        view->GoBack();
      } else if (target == "drag") {
        Finger().Drag(onPage, {0, -150});
      } else if (how == "drag") {
        dragInFrame({0, -150});
      } else if (how == "slide" && drags) {
        dragInFrame((view->PageToWindow({0, 0}) - view->PageToWindow({0, qreal(slides)})) / scene.Scale());
      } else if (how == "slide") {
        const QPointF by = (view->PageToWindow({0, 0}) - view->PageToWindow({0, qreal(slides)})) / scene.Scale();
        inFrameUntilPressed(selector, [by](QPointF at) {
          Finger finger;
          finger.Press(at);
          finger.Slide(by, 100);
          finger.Release();
        });
      } else if (how == "hold") {
        Finger finger;
        finger.Press(onTop(selector));
        Pause(target.section(':', 1, 1).toInt());
        finger.Release();
      } else if (how == "key") {
        pressKey(target == "key:Enter" ? Qt::Key_Return : Qt::Key_Space);
      } else if (how == "frame") {
        inFrameUntilPressed(selector, [](QPointF at) { Finger().Tap(at); });
      } else if (target != ".") {
        Press(target);
      }
      if (*each.held) {
        // Frames would wait for the page on its way.
        for (int waited = 0; waited < 10'000 && !site.requests.contains("/lifted"); waited += 20) Pause(20);
        ASSERT_TRUE(site.requests.contains("/lifted"));
        site.Release(each.held);
      }
      const QString arrival = site.Url(path);
      if (!path.isEmpty()) {
        ASSERT_TRUE(AwaitRealTime([&] { return view->Url() == arrival; })) << view->Url().toStdString();
      }
      Events();
      if (!drags) continue;
      // Nothing was clicked.
      Pause(300);
      Events();
      if (!path.isEmpty()) EXPECT_EQ(view->Url(), arrival);
      const auto [topAfter, frameAfter] = scrolled();
      // A drag in a frame moves the frame as far as it goes, and then the page around it.
      if (view->Url() != before) {
        continue;
      } else if (target.contains("frame:")) {
        EXPECT_TRUE(frameAfter > frameBefore || topAfter > topBefore)
            << "the page from " << topBefore << " to " << topAfter << ", the frame from " << frameBefore << " to "
            << frameAfter;
        EXPECT_FALSE(site.requests.contains("/pressed"));
      } else {
        EXPECT_GT(topAfter, topBefore);
      }
    }
    if (each.turnsBox) EXPECT_TRUE(site.requests.contains("/boxed"));
    QStringList backs;
    while (backs.size() < 5 && view->CanGoBack()) {
      view->GoBack();
      Events();
      backs << view->Url().remove(site.Url());
    }
    EXPECT_EQ(backs.join(' ').toStdString(), each.backs);
    // No step that the view offered was refused.
    EXPECT_FALSE(refused.contains("navigationRequested"));
  }
}

}  // namespace
}  // namespace korvel
