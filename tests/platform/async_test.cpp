#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThreadPool>
#include <limits>
#include <optional>

#include "platform/async/waits.h"
#include "support/fixtures.h"

namespace korvel {
namespace {

using testing::ElementsAre;

static_assert(!detail::kSafeCoroutine<const QString&>);
static_assert(!detail::kSafeCoroutine<int, Item*>);
static_assert(!detail::kSafeCoroutine<QStringView>);
static_assert(!detail::kSafeCoroutine<Lifetime&>, "a member of a class that is neither pinned nor watched");
static_assert(detail::kSafeCoroutine<Pinned&, QString, Ref<Item>>);

Task<int> ValueAfter(double ms, int value) {
  co_await Delay(ms);
  co_return value;
}

Task<> FailAfter(double ms) {
  co_await Delay(ms);
  throw Error("broken");
}

// Twenty finished jobs, each started when the one before it has come back.
Task<> ChainOfJobs() {
  for (int link = 0; link < 20; ++link) co_await RunInBackground([link] { return link; });
}

Task<> ThreeFrames() { co_await DelayFrames(3); }

// Milliseconds of real time until `done`, on the running clock, waiting for events as the app's own loop does: a wait
// that spun would be one more busy process on a busy machine, and would share a core with the work that it waits for.
qint64 RealMsUntil(const std::function<bool()>& done) {
  QElapsedTimer waited;
  waited.start();
  while (!done() && waited.elapsed() < 10'000) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  return waited.elapsed();
}

qint64 RealMsUntilDone(const Task<>& task) {
  return RealMsUntil([&] { return task.Done(); });
}

// The same twenty jobs by the pool alone, each started when the one before it has come back to the main thread: what
// the links of a chain cost on this machine at this moment, with no frame between them.
qint64 RealMsOfPoolRoundTrips() {
  QElapsedTimer took;
  took.start();
  for (int link = 0; link < 20; ++link) {
    const auto back = std::make_shared<bool>(false);
    QThreadPool::globalInstance()->start(
        [back] { QMetaObject::invokeMethod(QCoreApplication::instance(), [back] { *back = true; }); });
    RealMsUntil([&] { return *back; });
  }
  return took.elapsed();
}

// Milliseconds of real time that a chain takes, beside a delay of a second where `besideADelay`; none where the delay
// has ended before the chain, which then did not run beside it.
std::optional<qint64> RealMsOfAChain(bool besideADelay) {
  Lifetime waiting;
  const std::optional<Task<>> delay = besideADelay ? std::optional(Delay(waiting, 1000)) : std::nullopt;
  const Task<> chain = ChainOfJobs();
  const qint64 ms = RealMsUntilDone(chain);
  EXPECT_NO_THROW(chain.Result());
  if (!delay) return ms;
  if (delay->Done()) return std::nullopt;
  EXPECT_TRUE(FrameClock::Instance().HasMotion());
  waiting.Renew();
  EXPECT_THROW(delay->Result(), Cancelled);
  return ms;
}

struct Worker : Pinned {
  Task<int> Work() {
    const ScopeGuard busy = RaiseFlag(isBusy);
    co_await Delay(100);
    co_return 7;
  }
  bool isBusy = false;
};

TEST(Task, StartsAtOnceAndPinsItsObjectUntilItEnds) {
  auto worker = std::make_shared<Worker>();
  const std::weak_ptr<Worker> weak = worker;
  const Task<int> task = worker->Work();
  EXPECT_TRUE(worker->isBusy);
  worker.reset();
  StepFrames(5);
  EXPECT_FALSE(weak.expired());
  StepFrames();
  EXPECT_EQ(task.Result(), 7);
  EXPECT_TRUE(weak.expired());
}

TEST(Task, LogsOnlyAnErrorThatNobodyAwaits) {
  const LogCapture log;
  EXPECT_THROW(Await(FailAfter(10)), Error);
  EXPECT_THAT(log.messages, testing::IsEmpty());
  FailAfter(10);
  StepFrames();
  EXPECT_THAT(log.messages, ElementsAre("Unhandled error: broken"));
}

TEST(Task, WhenAllWaitsForEveryTaskBeforeItFails) {
  const Task<int> slow = ValueAfter(200, 2);
  EXPECT_THROW(Await(WhenAll(FailAfter(10), slow)), Error);
  EXPECT_EQ(slow.Result(), 2);
}

TEST(Task, WaitsEndWithTheirOwnerOrTheirSource) {
  Lifetime lifetime;
  const std::vector waits{WaitUntil(lifetime, [] { return false; }), Delay(lifetime, 500)};
  lifetime.Renew();
  for (const Task<>& wait : waits) EXPECT_THROW(wait.Result(), Cancelled);
  EXPECT_NO_THROW(Await(Delay(lifetime, 10)));

  const Task<int> abandoned = TaskSource<int>().GetTask();
  EXPECT_THROW(Await(abandoned), Cancelled);
  StepFrames();
  EXPECT_FALSE(FrameClock::Instance().HasMotion());
}

TEST(Task, BackgroundWorkComesBackOnAFrame) {
  EXPECT_EQ(Await(RunInBackground([] { return 42; })), 42);
  EXPECT_THROW(Await(RunInBackground([]() -> int { throw Error("broken"); })), Error);
}

// Each link of a chain would otherwise wait up to a frame, also while a short delay runs, as the loading overlay's does
// during every request; frame waits still wait for frames. A busy machine slows the pool's round trips as much as the
// chain's, so the chain is held against those, taken in turns beside it: it may take ten frames longer, where a frame
// at each link would cost it nineteen more at least.
TEST(FrameClock, ARealClockTakesUpWhatArrivesAtOnceWhileNothingMoves) {
  constexpr int kTurns = 5;
  FrameClock::Instance().Start();
  for (const bool besideADelay : {false, true}) {
    SCOPED_TRACE(besideADelay ? "beside a delay" : "alone");
    qint64 chainMs = std::numeric_limits<qint64>::max();
    qint64 tripsMs = chainMs;
    for (int turn = 0; turn < kTurns; ++turn) {
      tripsMs = std::min(tripsMs, RealMsOfPoolRoundTrips());
      chainMs = std::min(chainMs, RealMsOfAChain(besideADelay).value_or(chainMs));
    }
    EXPECT_LT(chainMs, tripsMs + 10 * FrameClock::kFrameMs) << "the pool's round trips took " << tripsMs << " ms";
  }
  EXPECT_GE(RealMsUntilDone(ThreeFrames()), 2 * FrameClock::kFrameMs);
}

TEST(Event, HandlersMayChangeOrDestroyItWhileItIsRaised) {
  const Lifetime owner;
  auto event = std::make_unique<Event<>>();
  std::vector<int> calls;
  Subscription second;
  event->Subscribe(owner, [&] {
    calls.push_back(1);
    second.Cancel();
    event->Subscribe(owner, [&] { event.reset(); });
    throw Cancelled();
  });
  second = event->Subscribe(owner, [&] { calls.push_back(2); });
  event->Subscribe(owner, [&] { calls.push_back(3); });
  event->Raise();
  event->Raise();
  EXPECT_THAT(calls, ElementsAre(1, 3, 1, 3));
  EXPECT_EQ(event, nullptr);
}

TEST(Event, ReleasesAHandlerWithItsOwner) {
  Event<> event;
  const auto captured = std::make_shared<int>();
  {
    const Lifetime owner;
    event.Subscribe(owner, [captured] {});
  }
  EXPECT_EQ(captured.use_count(), 1);
  EXPECT_FALSE(event.HasHandlers());
}

TEST(Streams, FollowTheFrameClock) {
  const Lifetime owner;
  int ticks = 0;
  std::vector<int> seen;
  Interval(owner, 100, [&] { ++ticks; });
  ObserveEveryFrame(owner, [&] { return ticks; }, [&](int value) { seen.push_back(value); });
  Debounce debounce(100);
  debounce.Run([&] { seen.push_back(-1); });
  StepMs(50);
  debounce.Run([&] { seen.push_back(-2); });
  StepMs(200);
  EXPECT_THAT(seen, ElementsAre(0, 1, -2, 2));
}

}  // namespace
}  // namespace korvel
