/*
 * Moves the app's frame clock while real work, such as requests and page loads, runs in real time.
 * A step first waits until the clock has no work left, then moves the clock, then lays out the
 * visible items. That layout notes whether a web view is shown, which decides whether later event
 * loops may draw the window. Advancing, settling and waiting for a condition are loops over this
 * step.
 */
#include "drive/frames.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickWindow>
#include <QTimer>

#include "platform/scene/scene.h"
#include "platform/web/web_view.h"

namespace korvel::drive {
namespace {

constexpr int kLongestWorkMs = 120'000;
constexpr int kMostStrides = 300;
// A flow that polls once per frame shows no motion between two of its parts.
constexpr int kQuietFrames = 3;

FrameClock& Clock() { return FrameClock::Instance(); }

// Stands in for the layout pass of drawing. Tells whether it met a web view.
bool LayOutShown(Item& item) {
  bool hasWebView = qobject_cast<WebView*>(&item) != nullptr;
  for (const QList<Item*> children = item.childItems(); Item * child : children) {
    // `|=` does not short-circuit, so siblings after a web view are laid out too.
    if (child->isVisible()) hasWebView |= LayOutShown(*child);
  }
  item.ensurePolished();
  return hasWebView;
}

}  // namespace

Frames::Frames() { Scene::Instance().Window().installEventFilter(this); }

bool Frames::eventFilter(QObject* /*watched*/, QEvent* event) {
  // Swallows the window's redraw requests unless RunEventLoop is letting it draw.
  return event->type() == QEvent::UpdateRequest && !mayDraw_;
}

// A real event loop, since polling would starve the web engine. That also stalls unless its frames are drawn.
void Frames::RunEventLoop(int realMs, const std::function<bool()>& isOver) {
  QEventLoop loop;
  QTimer::singleShot(realMs, &loop, &QEventLoop::quit);
  // Checked when pending events are handled and the loop would sleep.
  connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, &loop, [&] {
    if (isOver()) loop.quit();
  });
  mayDraw_ = showsWebPage_;
  // Earlier redraw requests may have been swallowed, so a new one is made.
  if (mayDraw_) Scene::Instance().Window().update();
  loop.exec();
  mayDraw_ = false;
}

void Frames::Idle(int realMs) {
  RunEventLoop(realMs, [] { return false; });
}

void Frames::FinishWork() {
  QCoreApplication::processEvents();
  // processEvents alone can leave objects passed to deleteLater waiting.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  if (!Clock().HasWork()) return;
  const QDeadlineTimer deadline(kLongestWorkMs);
  while (Clock().HasWork()) {
    if (deadline.hasExpired()) throw Error("a request, decode or page load has not ended after two minutes");
    RunEventLoop(kLongestWorkMs, [] { return !Clock().HasWork(); });
  }
}

void Frames::Step() { Step(FrameClock::kFrameMs); }

void Frames::Step(double ms) {
  FinishWork();
  Clock().Step(ms);
  showsWebPage_ = LayOutShown(*Scene::Instance().Window().contentItem());
}

void Frames::Advance(double ms) {
  // Past the cap strides grow longer: 600,000 ms takes 300 strides of 2,000 ms. Zero takes none,
  // so nothing is divided by zero.
  const int strides = static_cast<int>(std::min<double>(std::ceil(ms / FrameClock::kFrameMs), kMostStrides));
  for (int stride = 0; stride < strides; ++stride) Step(ms / strides);
}

void Frames::Settle(double boundMs) {
  const double end = Clock().NowMs() + boundMs;
  for (int quiet = 0; quiet < kQuietFrames && Clock().NowMs() < end;) {
    Step();
    // Work or motion starts the count again, since the quiet frames must be consecutive.
    quiet = Clock().HasWork() || Clock().HasMotion() ? 0 : quiet + 1;
  }
}

bool Frames::Until(const std::function<bool()>& condition) {
  const double end = Clock().NowMs() + kPatienceMs;
  // The condition comes before the time check, so one that comes true in the last frames still
  // counts.
  while (!condition()) {
    if (Clock().NowMs() >= end) return false;
    Step();
    Step();
  }
  return true;
}

}  // namespace korvel::drive
