/*
 * Checks the helpers that keep overlapping requests in order: the pager for lists, Latest for
 * loads that overtake each other, and OneAtATime for actions that must not run twice. The
 * fixture's fetch notes the page asked for and hands out an open task, so a test chooses when and
 * in which order answers arrive.
 */
#include "framework/shared/pager.h"

#include "framework/shared/latest.h"
#include "framework/shared/one_at_a_time.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;

class PagerTest : public SceneTest {
 protected:
  // Notes the page asked for, and leaves the answer to the test.
  std::function<Task<QString>(int)> Fetch() {
    return [this](int page) {
      asked.push_back(page);
      return answers.emplace_back().GetTask();
    };
  }

  Pager pager;
  std::vector<int> asked;
  std::vector<TaskSource<QString>> answers;
};

TEST_F(PagerTest, AsksForEachPageOnceUpToTheLast) {
  pager.Reset(1, 3);
  for (const int page : {2, 3}) {
    const auto first = pager.Next(Fetch());
    // A call during a running request is cancelled without fetching, so the page is not asked for
    // twice.
    EXPECT_THROW(pager.Next(Fetch()).Result(), Cancelled);
    answers.back().SetResult("rows");
    EXPECT_EQ(first.Result(), "rows");
    EXPECT_EQ(pager.Page(), page);
  }
  EXPECT_THROW(pager.Next(Fetch()).Result(), Cancelled);
  EXPECT_THAT(asked, ElementsAre(2, 3));
}

TEST_F(PagerTest, AFailedPageWaitsForTheNextScrollButNotForAButton) {
  const auto list = Make<ScrollView>("ScrollView { width: 100; height: 100 }");
  const auto failNext = [&] {
    const auto request = pager.Next(list, Fetch());
    answers.back().SetError(HandledError("offline"));
    EXPECT_THROW(request.Result(), HandledError);
    // This call stands for the list asking again by itself after a failure. It must not fetch;
    // otherwise the count of requests below would grow.
    pager.Next(list, Fetch());
  };

  failNext();
  EXPECT_THAT(asked, ElementsAre(1));
  list->OnBeginDrag({});
  list->OnEndDrag({});
  failNext();
  list->OnWheel({.wheel = {0, -1}});
  failNext();
  // Without a list there is no scroll to wait for, so the fourth request goes out at once.
  pager.Next(Fetch());
  EXPECT_THAT(asked, ElementsAre(1, 1, 1, 1));
}

TEST_F(PagerTest, AReloadDropsThePageInFlight) {
  pager.Reset(2, 5);
  const auto stale = pager.Next(Fetch());
  const auto reload = pager.Reload(Fetch());
  answers[0].SetResult("old rows");
  EXPECT_THROW(stale.Result(), Cancelled);
  // The late answer to the dropped page must not end the reload that took its place.
  EXPECT_TRUE(pager.Busy());

  answers[1].SetResult("new rows");
  EXPECT_EQ(reload.Result(), "new rows");
  EXPECT_FALSE(pager.LastPageMoved(4));
  pager.SetLastPage(4);
  EXPECT_TRUE(pager.LastPageMoved(5));
  pager.Next(Fetch());
  // Page 3 followed the starting page 2, the reload asked for 1, and paging goes on from there
  // with 2.
  EXPECT_THAT(asked, ElementsAre(3, 1, 2));
}

TEST_F(PagerTest, AFailedReloadKeepsThePlace) {
  pager.Reset(2, 5);
  pager.Reload(Fetch());
  answers.back().SetError(HandledError("offline"));
  // The place is still 2, so the next page is 3, not 2 as after a reload that worked.
  pager.Next(Fetch());
  EXPECT_THAT(asked, ElementsAre(1, 3));
}

TEST_F(PagerTest, ARefusedPageIsNotCounted) {
  struct Answer {
    int result_status;
  };
  const auto refused = pager.Next([](int) { return Accepted(Completed(Answer{117}), {{117, ""}}); });
  EXPECT_THROW(refused.Result(), Refused);
  pager.Next([](int) { return Completed(Answer{0}); });
  // Had the refused answer counted, this second request would have brought the pager to page 2.
  EXPECT_EQ(pager.Page(), 1);
}

TEST(Latest, AnOvertakenLoadIsCancelledWhicheverAnswersFirst) {
  Latest latest;
  const TaskSource<int> slow;
  const TaskSource<int> quick;
  const auto first = latest.Await(slow.GetTask());
  const auto second = latest.Await(quick.GetTask());
  quick.SetResult(2);
  slow.SetResult(1);
  // The overtaken load did deliver a value, but its caller gets the cancellation instead.
  EXPECT_THROW(first.Result(), Cancelled);
  EXPECT_EQ(second.Result(), 2);
}

TEST(OneAtATime, ADeclinedCallerDoesNotFreeTheTurn) {
  OneAtATime posting;
  ScopeGuard turn = posting.Enter();
  EXPECT_THROW((void)posting.Enter(), Cancelled);
  // The second attempt is the real check: if the first refusal had given the turn back, this one
  // would get in.
  EXPECT_THROW((void)posting.Enter(), Cancelled);
  turn.Release();
  EXPECT_NO_THROW((void)posting.Enter());
}

}  // namespace
}  // namespace korvel
