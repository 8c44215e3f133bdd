#include "platform/web/page_history.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <utility>

namespace korvel {
namespace {

using platform::PageHistory;

constexpr auto kSite = "https://site.example";

// The engine's list of entries as a page's history changes it.
struct EngineList {
  PageHistory::List list;
  int clock = 0;
  // A frame that answers each step between entries of its page's address with an entry of its own, before the view
  // looks at the list.
  bool answersSteps = false;
  // The next step goes nowhere: the view refused its page, or another page change cancelled it.
  bool dropsStep = false;

  void Add(const QUrl& url) {
    list.urls.resize(list.present + 1);
    list.visits.resize(list.present + 1);
    list.urls.push_back(url);
    list.visits.push_back(++clock);
    // The engine keeps 50 entries.
    if (list.urls.size() > 50) {
      list.urls.erase(list.urls.begin());
      list.visits.erase(list.visits.begin());
    }
    list.present = int(list.urls.size()) - 1;
  }
  void Replace(const QUrl& url) {
    list.urls[list.present] = url;
    list.visits[list.present] = ++clock;
  }
  void Step(int offset) {
    if (std::exchange(dropsStep, false)) return;
    const QUrl left = PresentUrl();
    list.present += offset;
    list.visits[list.present] = ++clock;
    if (answersSteps && offset != 0 && PresentUrl() == left) Add(left);
  }
  QUrl PresentUrl() const { return list.urls[list.present]; }
  QString Present() const { return PresentUrl().toString().mid(QString(kSite).size()); }
};

// `steps` with "{}" in it, `times` times, numbered from 1.
std::string Times(int times, const QString& steps) {
  QStringList all;
  for (int time = 1; time <= times; ++time) all << QString(steps).replace("{}", QString::number(time));
  return all.join(" | ").toStdString();
}

struct Case {
  const char* name;
  // Events, in order. The user's input that the app delivers to the engine: "press" and "release" (a long press's, at
  // its moment and at the lift), "tap" (a press and a release at once) and "key"; a "drag" delivers nothing, and the
  // page may act as it scrolls. "load /a" is the app's own load. The top document "go"es to /a, which "commit"s in a
  // new entry, "open /a" being both, or "hop"s to /a, which comes in the present entry's place (a page sent on while it
  // loaded); it "push"es a state at /a (a "#" jump too) or "replace"s the present one, told as it does so. "frame" is
  // an entry that a frame adds at the present address, which nobody tells and the engine lists with the next change;
  // from "answers" on, a frame answers each step between entries of one address with one of its own, before the view
  // looks; the engine "drops" the next step. "step N" is the page's own step, which the engine takes whatever the view
  // decides (within the document), and "asks N" one that it asks for, which the view allows or refuses (to another
  // document). "back" and "forward" are the user's steps. `Times` repeats a run of events.
  std::string steps;
  // The pages that the user's presses of back reach, one after another until none is left, and then those of forward.
  const char* backs;
  const char* forwards;
};

const Case kCases[] = {
    {"the user's pages", "load /a | tap | open /b", "/a", "/b"},
    {"pages that the user tapped to, on the page or in a frame that it writes",
     "load /a | tap | open /b | tap | open /c", "/b /a", "/b /c"},
    {"the app's own loads", "load /a | load /b | load /c", "/b /a", "/b /c"},
    {"a first page that the user only drags, which the page leaves by itself", "load /a | drag | push /a?1 | push /a?2",
     "", ""},
    {"a page that left without a tap", "load /a | tap | open /b | open /c", "/a", "/c"},
    {"a page that sent on once loaded", "load /a | tap | open /hop | open /home | tap | open /article", "/home /a",
     "/home /article"},
    {"a page that sent on while it loaded", "load /a | tap | open /hop | hop /home | tap | open /article", "/home /a",
     "/home /article"},
    {"a first page that sent on while it loaded", "load /hop | hop /home | tap | open /article", "/home", "/article"},
    {"a single-page site's views", "load /a | tap | open /spa | tap | push /spa/2 | tap | push /spa/3",
     "/spa/2 /spa /a", "/spa /spa/2 /spa/3"},
    {"a jump within the page", "load /a | tap | open /b | tap | push /b#end", "/b /a", "/b /b#end"},
    {"states pushed at a page's address", "load /a | tap | open /b | push /b?1 | push /a", "/a", "/a"},
    {"states that one tap pushed", "load /a | tap | open /b | tap | push /b?1 | push /b?2 | push /b?3", "/b /a",
     "/b /b?3"},
    {"taps before an entry", "load /a | tap | open /b | tap | tap | push /b?1 | push /b?2", "/b /a", "/b /b?2"},
    {"a replaced state", "load /a | tap | open /b | push /b?1 | replace /b?2 | tap | open /c", "/b?2 /a", "/b?2 /c"},
    {"a state replaced on the way back", "load /a | tap | open /b | tap | open /c | back | replace /b?1", "/a",
     "/b?1 /c"},
    {"a state pushed at the address of the page on its way", "load /a | tap | open /b | tap | go /c | push /c | commit",
     "/b /a", "/b /c"},
    // Once the list is full, a push of the address of all its entries reads as no change too: no entry is misplaced.
    {"a full list of one address", "load /a | tap | open /a | " + Times(60, "push /a"), "", ""},
    {"the user's steps back and forward", "load /a | tap | open /b | back | forward", "/a", "/b"},
    {"back to the first page", "load /a | tap | open /b | push /b?1 | back", "", "/b?1"},
    // The engine shows a step as taken until it is refused.
    {"a refused step that comes back", "load /a | tap | open /b | step -1 | step 1", "/a", "/b"},
    {"the page's own step forward, tapped", "load /a | tap | open /b | back | tap | asks 1", "/a", "/b"},
    {"a tap allows one step", "load /a | tap | open /b | tap | open /c | tap | asks -1 | asks -1", "/a", "/b /c"},
    {"a step that the page asks for after the user's step", "load /a | tap | open /b | tap | open /c | back | asks 1",
     "/a", "/b /c"},
    {"a key allows one step", "load /a | tap | open /b | tap | open /c | key | asks -1", "/a", "/b /c"},
    {"a step that the page asks for after a drag", "load /a | tap | open /b | tap | open /c | drag | asks -1", "/b /a",
     "/b /c"},
    {"a step that the page asks for as a long press goes down",
     "load /a | tap | open /b | tap | open /c | press | asks -1 | release", "/a", "/b /c"},
    // What the page makes in answer to the user's step, it makes without the user.
    {"states pushed on the user's step back", "load /a | tap | open /b | tap | push /b?1 | back | push /b?2 | push /b",
     "/a", "/b"},
    {"the next page's address pushed on the way back", "load /a | tap | open /b | back | push /b", "", ""},
    {"a page that answers back with a step forward", "load /p | tap | push /p?1 | back | step 1", "", ""},
    {"a page that answers back with a step forward, after another",
     "load /a | tap | open /p | tap | push /p?1 | back "
     "| step 1",
     "/a", "/p?1"},
    {"a page that steps back and forward again in answer to back",
     "load /a | tap | open /p | tap | push /p?1 | tap | push /p?2 | back | step -1 | step 1 | step 1", "/p /a",
     "/p /p?2"},
    // A frame's entries are passed over where the user did nothing on them, as the page's own are.
    {"a frame's entries listed with the next change", "load /a | tap | open /b | frame | frame | frame | push /b", "/a",
     "/b"},
    {"a frame's entries stepped back over", "load /a | tap | open /b | frame | frame | back", "", "/b"},
    // The frame's entry at each tap, and at each step: the list after the step looks as it did before.
    {"a tapped frame that answers each step", "load /a | tap | open /b | tap | frame | answers", "/b /a", "/b"},
    // It stays where it was, and nothing has reached the entry of the step.
    {"a step of the user's that goes nowhere", "load /a | tap | open /b | tap | open /c | drops | back", "/b /a",
     "/b /c"},
    {"a frame's entry after the user's own state", "load /a | tap | open /b | tap | push /b?1 | frame", "/b /a",
     "/b /b?1"},
    {"a frame's entry in a full list",
     "load /a | tap | open /b | " + Times(60, "push /b") + " | tap | push /b?1 | frame", "/b", "/b?1"},
    {"a frame's entries and its step back, listed at once", "load /a | tap | open /b | frame | frame | step -1", "",
     "/b"},
    {"a frame that moves on after the user's step back", "load /a | tap | open /b | tap | push /b?1 | back | frame",
     "/a", "/b"},
    // The frame of a live score moves on by itself, and the site's views come 2 s after the tap.
    {"a single-page site that waits for its data, with a frame that moves on",
     "load /a | tap | open /spa | frame | tap | frame | frame | push /spa/2 | frame | tap | frame | push /spa/3 | "
     "frame",
     "/spa/2 /spa /a", "/spa /spa/2 /spa/3"},
    // A box that the top document's click handler turns, before the page that the link holds for 2 s.
    {"a tracking link held, with a box that its click turns", "load /a | tap | open /t | tap | frame | open /article",
     "/t /a", "/t /article"},
    {"a link whose click also turns such a box", "load /a | tap | open /t | tap | go /article | frame | commit",
     "/t /a", "/t /article"},
    // A tab or a page that the site shows as the finger goes down, which lifts after it, however long it is held.
    {"a tab shown as the finger goes down, however long it is held",
     "load /a | tap | open /tabs | press | push /tabs/2 | release", "/tabs /a", "/tabs /tabs/2"},
    {"states pushed while the finger is down", "load /a | tap | open /b | press | push /b?1 | push /b?2 | release",
     "/b /a", "/b /b?2"},
    {"a page that comes before the finger lifts", "load /a | tap | open /menu | press | open /ja | release", "/menu /a",
     "/menu /ja"},
    {"a page that comes as a drag goes on", "load /a | tap | open /menu | drag | go /ja | commit", "/a", "/ja"},
    {"a page that comes after a drag", "load /a | tap | open /b | drag | open /c", "/a", "/c"},
    {"a press before the user's step", "load /a | tap | open /b | tap | open /c | press | push /c?1 | back", "/a",
     "/b /c?1"},
    {"a link that loads on the press and again on its click",
     "load /a | tap | open /m | press | open /b | release | go /b | hop /b", "/m /a", "/m /b"},
    {"a link that loads on the press and again before it comes",
     "load /a | tap | open /m | press | go /b | release | go /b | commit", "/m /a", "/m /b"},
    // A drag on the page or in a frame, which a page may answer as it scrolls.
    {"a drag, on the page or in a frame", "load /a | tap | open /b | drag | push /b?1", "/a", "/b?1"},
    {"ten drags on a page that pushes as it scrolls", "load /a | tap | open /p | " + Times(10, "drag | push /p?{}"),
     "/a", "/p?10"},
    // Whatever has the focus: a field that keeps what is typed in the address, a form, a button.
    {"keys typed into a field", "load /a | tap | open /s | key | push /s?q=x | key | push /s?q=xy", "/s?q=x /s /a",
     "/s /s?q=x /s?q=xy"},
    {"a form sent by a key", "load /a | tap | open /f | key | open /found", "/f /a", "/f /found"},
};

// Steps as the user's presses do, and names the pages that they reach.
std::string Walk(PageHistory& history, EngineList& engine, int direction) {
  QStringList reached;
  for (int offset; reached.size() < 60 && (offset = history.TakeStep(direction)) != 0;) {
    engine.Step(offset);
    history.Follow(engine.list);
    reached << engine.Present();
  }
  return reached.join(' ').toStdString();
}

// Plays the events as the view meets them.
void Play(PageHistory& history, EngineList& engine, const QString& steps) {
  QUrl going;
  const auto arrive = [&](const QUrl& url, bool inPlace) {
    inPlace ? engine.Replace(url) : engine.Add(url);
    history.Follow(engine.list);
    history.Committed();
    history.Forget();
  };
  for (const QString& step : steps.split(" | ")) {
    const QString what = step.section(' ', 0, 0);
    const QString argument = step.section(' ', 1);
    const QUrl url(kSite + argument);
    // As the view does, what the engine has listed is taken in before the user's input.
    if (QStringList{"press", "tap", "key", "back", "forward", "asks"}.contains(what)) history.Follow(engine.list);
    if (what == "press" || what == "tap") history.Pressed();
    if (what == "release" || what == "tap") history.Released();
    if (what == "key") history.Keyed();
    if (what == "load") history.LoadsPage();
    if (QStringList{"load", "go", "open", "hop"}.contains(what)) {
      going = url;
      history.Expect(url);
    }
    if (what == "commit" || what == "open" || what == "load") arrive(going, false);
    if (what == "hop") arrive(url, true);
    if (what == "push" || what == "replace") {
      history.Tell(url, what == "push");
      // The view may look before the engine lists it.
      history.Follow(engine.list);
      what == "push" ? engine.Add(url) : engine.Replace(url);
      history.Follow(engine.list);
      history.Follow(engine.list);
    }
    if (what == "frame") engine.Add(engine.PresentUrl());
    engine.answersSteps = engine.answersSteps || what == "answers";
    engine.dropsStep = engine.dropsStep || what == "drops";
    const bool isAllowed = what == "asks" && history.TakeAct();
    if (what == "step" || isAllowed) {
      engine.Step(argument.toInt());
      history.Follow(engine.list);
    }
    if (what == "back" || what == "forward") {
      engine.Step(history.TakeStep(what == "back" ? -1 : 1));
      history.Follow(engine.list);
    }
    // A step to another document begins it.
    if (isAllowed || what == "back" || what == "forward") history.Committed();
  }
  history.Follow(engine.list);
}

TEST(PageHistoryTest, StepsToWhereTheUserActed) {
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    PageHistory history;
    EngineList engine;
    Play(history, engine, QString::fromStdString(each.steps));
    EXPECT_EQ(Walk(history, engine, -1), each.backs);
    EXPECT_EQ(Walk(history, engine, 1), each.forwards);
  }
}

}  // namespace
}  // namespace korvel
