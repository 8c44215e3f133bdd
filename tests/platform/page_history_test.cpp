#include "platform/web/page_history.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace korvel {
namespace {

using platform::PageHistory;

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
};

struct Case {
  const char* name;
  // Steps, each "WHAT ARGUMENT": "user /a" and "page /a" are a top document that the user or a page made; "push /a" a
  // state that the page pushes, told twice as the engine tells it; "frame /a" an entry that the engine tells with the
  // next change; "step N" a step that the app did not take, "app N" the app's own; "commit" the next document begun.
  const char* steps;
  int back;
  int forward = 0;
};

const Case kCases[] = {
    {"the user's pages", "user /a | user /b", -1},
    {"states pushed at a page's address", "user /a | user /b | push /b?1 | push /a", -3},
    {"a frame's entries told at once", "user /a | user /b | frame /b | frame /b | frame /b | push /b", -5},
    {"a page that left without a tap", "user /a | user /b | page /c", -2},
    {"a page that left after a tap", "user /a | user /b | user /c", -1},
    {"a refused step that comes back", "user /a | user /b | step -1 | step 1", -1},
    {"the app's steps back and forward", "user /a | user /b | app -1 | commit | app 1", -1},
    {"back to the first page", "user /a | user /b | push /b?1 | app -2", 0, 1},
    // Read as a step, it would have the present document's own states taken for the page that the user left.
    {"the next page's address pushed on the way back", "user /a | user /b | app -1 | commit | push /b", 0},
    // Once the list is full, a push of the address of all its entries reads as no change too: no entry is misplaced.
    {"a full list of one address", "user /a | user /a | push* /a", 0},
};

TEST(PageHistoryTest, StepsOnlyToThePagesThatTheUserReached) {
  for (const Case& each : kCases) {
    SCOPED_TRACE(each.name);
    PageHistory history;
    EngineList engine;
    for (const QString& step : QString(each.steps).split(" | ")) {
      const QString what = step.section(' ', 0, 0);
      const QString argument = step.section(' ', 1);
      const QUrl url("https://site.example" + argument);
      if (what == "user" || what == "page") {
        history.Expect(url, what == "user");
        engine.Add(url);
        history.Follow(engine.list);
        history.Committed();
        history.Forget();
      }
      for (int times = what == "push" ? 1 : what == "push*" ? 60 : 0; times > 0; --times) {
        engine.Add(url);
        history.Follow(engine.list);
        history.Follow(engine.list);
      }
      if (what == "frame") engine.Add(url);
      if (what == "step" || what == "app") {
        if (what == "app") history.ExpectStep(argument.toInt());
        engine.list.present += argument.toInt();
        history.Follow(engine.list);
      }
      if (what == "commit") history.Committed();
    }
    history.Follow(engine.list);
    EXPECT_EQ(history.StepOffset(-1), each.back);
    EXPECT_EQ(history.StepOffset(1), each.forward);
  }
}

}  // namespace
}  // namespace korvel
