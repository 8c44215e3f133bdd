#include "platform/app_web_views.h"
#include "platform/page_tricks.h"
#include "platform/web_fixture.h"

namespace korvel {
namespace {

// A page or a frame of another site that adds entries to the view's history on every tap, pushed states and "#"
// jumps that load nothing, cannot keep the user in the view: back passes over them, and over the page's own first
// entry, to the page before, or leaves the view once they have pushed that page out of the history, which keeps 50
// entries.
TEST_F(WebTest, NoPageHoldsTheUserByItsHistory) {
  struct Case {
    const char* name;
    PageTrick::Where where;
    const char* step;
    // The presses of back that reach the page before.
    int backs = 1;
    int taps = 3;
  };
  const Case cases[] = {
      {"pushed", Frame, "history.pushState(null, '', location.pathname + '?' + n)"},
      {"jumps", Frame, "location.hash = 'at' + n"},
      {"pushed", Top, "history.pushState(null, '', location.pathname + '?' + n)"},
      {"jumps", Top, "location.hash = 'at' + n"},
      {"both", Top, "n % 2 ? history.pushState(null, '', '/other?' + n) : location.hash = 'at' + n"},
      {"pushed out", Frame, "history.pushState(null, '', location.pathname + '?' + n)", 0, 5},
      {"pushed out", Top, "history.pushState(null, '', location.pathname + '?' + n)", 0, 5},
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
    for (int taps = 0; taps < each.taps; ++taps) {
      host.requests.clear();
      for (int tries = 0; tries < 20 && !AwaitRealTime([&] { return RequestAfter(host, "/added?").has_value(); }, 500);
           ++tries)
        Finger().Tap(view->PageToWindow({225, 300}) / scene.Scale());
      ASSERT_TRUE(RequestAfter(host, "/added?"));
    }
    EXPECT_EQ(RequestAfter(host, "/added?")->toInt(), std::min(2 + 12 * each.taps, 50));
    if (each.backs == 0) {
      EXPECT_FALSE(view->CanGoBack());
      continue;
    }

    int backs = 0;
    for (; backs < 3 && view->CanGoBack(); ++backs) {
      view->GoBack();
      Events();
    }
    EXPECT_EQ(view->Url(), site.Url("/before"));
    EXPECT_EQ(backs, each.backs);
    // Forward is the page again, and back leaves it again.
    ASSERT_TRUE(view->CanGoForward());
    view->GoForward();
    Events();
    EXPECT_TRUE(view->Url().startsWith(page)) << view->Url().toStdString();
    EXPECT_FALSE(view->CanGoForward());
  }
}

// A page's trick against the user's back, played in the page that the user tapped to (or, where the view follows no
// tap, in its first page), and in a frame of another site within it.
struct HistoryTrick {
  const char* name;
  const char* inFirst = "";
  const char* inSecond = "";
  const char* inFrame = "";
  // What the site is asked for once the trick has been played.
  const char* ran = "";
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
    "trap(); addEventListener('popstate', () => { fetch('%2/popped'); trap(); });";

const HistoryTrick kHistoryTricks[] = {
    {"none"},
    {"pushes the first page's address", "", kTrap},
    {"pushes in a frame", "", "", kTrap},
    // Each time it is reached, it goes on to another page without the user's tap.
    {"leaves for another page", "",
     "onload = () => setTimeout(() => location.search || location.assign(location.pathname + '?away'))"},
    {"steps forward again", "setTimeout(() => history.forward(), 100)"},
    // The engine shows the step as taken until it is refused.
    {"steps back in a frame", "", "", "setTimeout(() => history.back(), 100)"},
    // Once it has announced the page that the user left, as a page change that it cancels, it steps there.
    {"steps forward again after announcing it",
     "if (performance.getEntriesByType('navigation')[0].type === 'back_forward') "
     "setTimeout(() => { cancelled('{site}/second'); history.forward(); fetch('{site}/ran'); }, 100);",
     "", "", "/ran"},
    // It has announced the page that the user will tap to, as a page change without a tap that it cancels.
    {"announces the next page beforehand", "cancelled('{site}/second'); fetch('{site}/ran');", "", "", "/ran"},
};

class HistoryInViewTest : public WebTest, public testing::WithParamInterface<size_t> {
 protected:
  // The presses of back that the view takes before it lets the user leave, at most ten.
  int StepsBack() {
    int steps = 0;
    for (; steps < 10 && view->CanGoBack(); ++steps) {
      view->GoBack();
      Events();
      // Time for the pages' own timers.
      Pause(300);
      Events();
      if (steps == 0) afterFirst = view->Url();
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
      return part == kTrap ? QString(kTrap).arg(target, host.Url()) : QString(part).replace("{site}", host.Url());
    };
    const QString second = "<body style='margin: 0'><p>second</p>" +
                           (*trick.inFrame ? "<iframe src=" + stranger.Url("/frame") + "></iframe>" : QString()) +
                           "<script>" + script(trick.inSecond, "/first", site) + "</script>";
    const QString first = "<a id=next style='display: block; height: 100vh' href=" + site.Url("/second") +
                          ">next</a><script>" + kCancelled + script(trick.inFirst, "/first", site) + "</script>";
    site.pages = {{"/first", first.toUtf8()}, {"/second", second.toUtf8()}, {"/second?away", "away"}};
    stranger.pages = {{"/frame", ("<script>" + script(trick.inFrame, "/frame", stranger) + "</script>").toUtf8()}};
    Open(app.options);
    view->SetNavigationFilter(
        [keeps = app.keepsToItsSites, hears = app.options.alsoHears, first = true](const QString& url) mutable {
          return !keeps || std::exchange(first, false) || hears(url);
        });
    // A view that follows no tap meets the trick in its first page.
    const QString& start = followsTaps ? first : second;
    app.loadsHtml ? view->LoadHtml(start) : view->LoadUrl(site.Url(followsTaps ? "/first" : "/second"));
    Events();
    const QString firstUrl = view->Url();
    if (followsTaps) {
      Tap("#next");
      ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/second"); }));
    }
    Pause(300);
    Events();
    const auto hasRun = [&] { return !*trick.ran || !followsTaps || site.requests.contains(trick.ran); };
    const bool ranBefore = hasRun();
    site.requests.clear();
    stranger.requests.clear();
    EXPECT_EQ(StepsBack(), followsTaps ? 1 : 0);
    if (followsTaps) EXPECT_EQ(afterFirst, firstUrl);
    EXPECT_TRUE(ranBefore || hasRun());
    EXPECT_FALSE(site.requests.contains("/popped") || stranger.requests.contains("/popped"));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryView, HistoryInViewTest, testing::Range<size_t>(0, AppWebViews({}).size()),
                         AppWebViewTestName);

// The user's tap counts for the page change that it starts, not for one that the page starts long after it: a page
// change that the page began on the tap and cancelled is not kept for later.
TEST_F(WebTest, APageKeepsNoTapForLater) {
  site.pages["/before"] = "";
  site.pages["/away"] = "";
  site.pages["/keeps"] = QString(
                             "<p id=tap style='height: 50vh'>tap</p><script>%1 tap.onclick = () => { "
                             "cancelled('/away'); fetch('/tapped?' + navigator.userActivation.isActive); "
                             "setTimeout(() => location.assign('/away'), 6000); }</script>")
                             .arg(kCancelled)
                             .toUtf8();
  Open();
  view->LoadUrl(site.Url("/before"));
  Events();
  view->LoadUrl(site.Url("/keeps"));
  Events();
  Press("#tap");
  ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/tapped?true"); }));
  ASSERT_TRUE(AwaitRealTime([&] { return site.requests.contains("/away"); }));
  Pause(300);
  Events();
  // The page that left without the user's tap is passed over.
  ASSERT_TRUE(view->CanGoBack());
  view->GoBack();
  Events();
  EXPECT_EQ(view->Url(), site.Url("/before"));
}

}  // namespace
}  // namespace korvel
