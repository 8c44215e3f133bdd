#include "platform/web/page_history.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace korvel {
namespace {

using platform::PageHistory;

constexpr auto kSite = "https://site.example";

// The engine's list of entries as a page's history changes it.
struct EngineList {
  PageHistory::List list;

  void Add(const QUrl& url) {
    list.urls.resize(list.present + 1);
    list.urls.push_back(url);
    // The engine keeps 50 entries.
    if (list.urls.size() > 50) list.urls.erase(list.urls.begin());
    list.present = int(list.urls.size()) - 1;
  }
  void Replace(const QUrl& url) { list.urls[list.present] = url; }
  QString Present() const { return list.urls[list.present].toString().mid(QString(kSite).size()); }
};

struct Case {
  const char* name;
  // Steps, each "WHAT ARGUMENT": "press" is the user's tap, whatever it lands on, and "down" a finger that goes down,
  // which then lifts where it went down ("up") or moves away ("drag"). "app /a" and "tap /a" are a page that the app
  // loaded or the user tapped to, and "leave /a" such a page still on its way; "send /a" one that a page sent the
  // browser on to, which is the user's only where a tap is left, "going /a" such a page still on its way, which then
  // comes ("come /a"), and "hop /a" one that it sent on to while it loaded, which takes the entry's place. "push /a" is
  // a state that the page pushes (a "#" jump too), "tap-push /a" one that the user's tap pushes, and "replace /a" a
  // state in the present one's place, each told by the page and then listed; "frame /a" an entry that the engine lists
  // with the next change, and that nobody told, and "own-frame /a" one that a frame of the top's origin told as it made
  // it. "back" and "forward" are the user's steps, "step N" one that the engine takes of its own or on the page's
  // asking, and "commit" the next document begun.
  const char* steps;
  // The pages that the user's presses of back reach, one after another until none is left, and then those of forward.
  const char* backs;
  const char* forwards;
};

const Case kCases[] = {
    {"the user's pages", "app /a | tap /b", "/a", "/b"},
    {"a page that left after a tap", "app /a | tap /b | tap /c", "/b /a", "/b /c"},
    {"states pushed at a page's address", "app /a | tap /b | push /b?1 | push /a", "/a", "/a"},
    {"a frame's entries told at once", "app /a | tap /b | frame /b | frame /b | frame /b | push /b", "/a", "/b"},
    {"a page that left without a tap", "app /a | tap /b | send /c", "/a", "/c"},
    {"a refused step that comes back", "app /a | tap /b | step -1 | step 1", "/a", "/b"},
    {"the user's steps back and forward", "app /a | tap /b | back | commit | forward | commit", "/a", "/b"},
    {"back to the first page", "app /a | tap /b | push /b?1 | back", "", "/b?1"},
    {"the next page's address pushed on the way back", "app /a | tap /b | back | commit | push /b", "", ""},
    // Once the list is full, a push of the address of all its entries reads as no change too: no entry is misplaced.
    {"a full list of one address", "app /a | tap /a | push* /a", "", ""},
    {"a single-page site's views", "app /a | tap /spa | tap-push /spa/2 | tap-push /spa/3", "/spa/2 /spa /a",
     "/spa /spa/2 /spa/3"},
    {"a jump within the page", "app /a | tap /b | tap-push /b#end", "/b /a", "/b /b#end"},
    // The page that sent the browser on would send the user on again.
    {"a page that sent on once loaded", "app /a | tap /hop | send /home | tap /article", "/home /a", "/home /article"},
    {"a page that sent on while it loaded", "app /a | tap /hop | hop /home | tap /article", "/home /a",
     "/home /article"},
    {"a first page that sent on while it loaded", "app /hop | hop /home | tap /article", "/home", "/article"},
    {"the page's own step forward", "app /a | tap /b | back | commit | step 1 | commit", "/a", "/b"},
    // What the page makes in answer to the user's step, it makes without a tap.
    {"states pushed on the user's step back", "app /a | tap /b | tap-push /b?1 | back | push /b?2 | push /b", "/a",
     "/b"},
    {"states that one tap pushed", "app /a | tap /b | tap-push /b?1 | push /b?2 | push /b?3", "/b /a", "/b /b?3"},
    {"a tap that pushes the present address", "app /a | tap /b | tap-push /b", "/b /a", "/b /b"},
    {"a replaced state", "app /a | tap /b | push /b?1 | replace /b?2 | tap /c", "/b?2 /a", "/b?2 /c"},
    {"a state replaced on the way back", "app /a | tap /b | tap /c | back | commit | replace /b?1", "/a", "/b?1 /c"},
    // The page that the user tapped to makes the entry that the page before pushed at its address a step.
    {"a state pushed at the address of the page on its way", "app /a | tap /b | leave /c | push /c | tap /c", "/c /a",
     "/c /c"},
    // Each frame's entry but the present one costs no press, and nor does the user's state that it left.
    {"a frame's entries stepped back over", "app /a | tap /b | frame /b | frame /b | back", "", "/b"},
    {"a frame's entry after the user's own state", "app /a | tap /b | tap-push /b?1 | frame /b?1", "/b /a", "/b /b?1"},
    {"a frame's entry in a full list", "app /a | tap /b | push* /b | tap-push /b?1 | frame /b?1", "/b", "/b?1"},
    {"a frame's entries and its step back, told at once", "app /a | tap /b | frame /b | frame /b | step -1", "", ""},
    // A tap's credit waits for the first entry or page change that follows it, however late it comes: a page change, a
    // pushed view after the place kept, or the entry of a frame of the site's own, which is no step.
    {"a page that comes long after the tap", "app /a | press | send /b | tap /c", "/b /a", "/b /c"},
    {"a view pushed long after the tap", "app /a | tap /b | press | replace /b?y | push /b/2 | push /b/3", "/b?y /a",
     "/b?y /b/3"},
    {"a tap that the site's own frame took", "app /a | tap /b | press | own-frame /b | push /b?1", "/a", "/b?1"},
    // And only that one: taps before it count once, and none counts after the user's step or a new document.
    {"taps before an entry", "app /a | tap /b | press | press | push /b?1 | push /b?2", "/b /a", "/b /b?2"},
    {"states pushed on the user's step back after a tap",
     "app /a | tap /b | tap-push /b?1 | press | back | push /b?2 | push /b", "/a", "/b"},
    {"a tap left in a document that is gone", "app /a | tap /b | press | commit | push /b?1", "/a", "/b?1"},
    // What the page makes first while the finger is down is the tap's where the finger lifts where it went down, and
    // the page's where it moves away or where the next document comes first, and so can no longer tell.
    {"a tab shown as the finger goes down", "app /a | tap /b | down | push /b?tab | up", "/b /a", "/b /b?tab"},
    {"states pushed while the finger is down", "app /a | tap /b | down | push /b?1 | push /b?2 | up", "/b /a",
     "/b /b?2"},
    {"states pushed at each press of a drag", "app /a | tap /b | down | push /b?1 | drag | down | push /b?2 | drag",
     "/a", "/b?2"},
    {"a page sent on as the finger goes down", "app /a | tap /b | down | going /c | up | come /c", "/b /a", "/b /c"},
    {"a page that comes before the finger lifts", "app /a | tap /b | down | going /c | come /c | up", "/a", "/c"},
    // A tap before the press is the first state's, and the press the next one's.
    {"states pushed as the finger goes down after a tap", "app /a | tap /b | press | down | push /b?1 | push /b?2 | up",
     "/b?1 /b /a", "/b /b?1 /b?2"},
};

// Steps as the user's presses do, and names the pages that they reach.
std::string Walk(PageHistory& history, EngineList& engine, int direction) {
  QStringList reached;
  for (int offset; reached.size() < 60 && (offset = history.TakeStep(direction)) != 0;) {
    engine.list.present += offset;
    history.Follow(engine.list);
    reached << engine.Present();
  }
  return reached.join(' ').toStdString();
}

TEST(PageHistoryTest, StepsOnlyToThePagesThatTheUserReached) {
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    PageHistory history;
    EngineList engine;
    for (const QString& step : QString(each.steps).split(" | ")) {
      const QString what = step.section(' ', 0, 0);
      const QString argument = step.section(' ', 1);
      const QUrl url(kSite + argument);
      if (what == "down") history.Pressed();
      if (what == "press" || what == "up" || what.startsWith("tap")) history.Tapped();
      if (what == "drag") history.Dragged();
      if (what == "leave") history.Expect(url, true);
      // As the view does, a page change that the page announced takes a tap that is left; one on the way keeps the
      // standing of the page that it takes over.
      if (what == "app" || what == "hop") history.Expect(url, what == "app");
      if (QStringList{"tap", "send", "going"}.contains(what)) history.ExpectFromPage(url);
      if (QStringList{"app", "tap", "send", "hop", "come"}.contains(what)) {
        what == "hop" ? engine.Replace(url) : engine.Add(url);
        history.Follow(engine.list);
        history.Committed();
        history.Forget();
      }
      const bool isTold = QStringList{"push", "tap-push", "replace", "push*"}.contains(what);
      for (int times = !isTold ? 0 : what == "push*" ? 60 : 1; times > 0; --times) {
        // As the view does, what the engine has listed is taken in before what the page tells.
        history.Follow(engine.list);
        history.Tell(url, what != "replace");
        // The view may look before the engine lists it.
        history.Follow(engine.list);
        what == "replace" ? engine.Replace(url) : engine.Add(url);
        history.Follow(engine.list);
        history.Follow(engine.list);
      }
      if (what == "own-frame") history.TakeTap();
      if (what.endsWith("frame")) engine.Add(url);
      if (what == "back" || what == "forward") {
        // As the view does, what the engine has listed is taken in before the step.
        history.Follow(engine.list);
        engine.list.present += history.TakeStep(what == "back" ? -1 : 1);
        history.Follow(engine.list);
      }
      if (what == "step") {
        engine.list.present += argument.toInt();
        history.Follow(engine.list);
      }
      if (what == "commit") history.Committed();
    }
    history.Follow(engine.list);
    EXPECT_EQ(Walk(history, engine, -1), each.backs);
    EXPECT_EQ(Walk(history, engine, 1), each.forwards);
  }
}

}  // namespace
}  // namespace korvel
