// The app as `korvel` runs it, with a probe that watches its scene and acts as a user would. The bench starts it with
// KORVEL_BENCH_SCENARIO set, and reads the "bench NAME VALUE" lines that it prints.
//
//   feed      the real frame clock: first frame, the filled feed, memory, idle frames, a fling, an article
//   growth    the real frame clock: pages the whole feed in, then flings it
//   dialogs   a stepped clock, so that opening and closing dialogs 500 times takes no prescribed time
#include <QCommandLineParser>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <QTimer>
#include <cstdio>

#include "app/application.h"
#include "bench/measure.h"
#include "framework/dialogs/dialog_manager.h"
#include "home/feed/new_home_view.h"
#include "home/rows/article_block_view.h"
#include "home/rows/main_article_item_view.h"
#include "platform/async/frame_clock.h"
#include "platform/scene/items.h"
#include "platform/ui/finger.h"
#include "platform/ui/virtual_list.h"
#include "platform/web/web_view.h"
#include "start/title/start_view.h"

namespace korvel::bench {
namespace {

using namespace korvel::app;
using namespace korvel::home;

constexpr int kFlingFrames = 300;
// Units per second; the root is 750 units across 450 pixels, so this is the reference's 3000 pixels per second.
constexpr double kSpeed = 5000;

ApplicationOptions ReadOptions() {
  QCommandLineParser parser;
  ApplicationOptions::AddTo(parser);
  parser.process(*qApp);
  ApplicationOptions options = ApplicationOptions::From(parser);
  options.useDesktop = false;
  return options;
}

Ref<Item> Root() { return Scene::Instance().Root(); }
QQuickWindow& Window() { return Scene::Instance().Window(); }

bool IsShown(const Ref<Item>& item) {
  if (!item || !item->isVisible() || item->opacity() == 0) return false;
  const QRectF inWindow = item->mapRectToScene(item->boundingRect());
  return inWindow.intersects(QRectF(0, 0, Window().width(), Window().height()));
}

Ref<NewHomeView> Home() {
  for (const Ref<NewHomeView>& home : Descendants<NewHomeView>(Root())) {
    if (home->isVisible()) return home;
  }
  return nullptr;
}

// The home feed is on show, and every article row in the window has its picture.
bool IsFeedFilled() {
  const Ref<NewHomeView> home = Home();
  if (!home || home->homeMainScroller->CellCount() == 0) return false;
  int rows = 0;
  for (const Ref<ArticleBlockView>& row : Descendants<ArticleBlockView>(home)) {
    if (!IsShown(row)) continue;
    if (!row->thumbImage->HasImage()) return false;
    ++rows;
  }
  for (const Ref<HomeMainArticleItemView>& card : Descendants<HomeMainArticleItemView>(home)) {
    if (!IsShown(card)) continue;
    if (!card->rawImageMainArticle->HasImage()) return false;
    ++rows;
  }
  return rows > 0;
}

Ref<ScrollView> FeedScroll() { return Home()->homeMainScroller->scrollRect; }

// Lets real time pass with the event loop running.
void Wait(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Waits, frame by frame, until `condition` holds. False after `ms` of real time.
bool WaitFor(const std::function<bool()>& condition, int ms = 60'000) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > ms) return false;
    QEventLoop loop;
    QObject::connect(&Window(), &QQuickWindow::frameSwapped, &loop, &QEventLoop::quit);
    QTimer::singleShot(20, &loop, &QEventLoop::quit);
    loop.exec();
  }
  return true;
}

void Fail(const char* what) {
  std::fprintf(stderr, "bench probe: %s\n", what);
  std::fflush(stderr);
  std::_Exit(3);
}

// Flings the feed, again whenever it slows down and back from its ends, and gives each frame's work.
std::vector<double> FlingFeed(FrameMeter& meter) {
  const Ref<ScrollView> scroll = FeedScroll();
  double direction = 1;
  const auto connection = QObject::connect(&Window(), &QQuickWindow::afterAnimating, scroll.Get(), [&] {
    const double offset = scroll->Offset().y();
    if (offset >= scroll->MaxOffset().y() - 50) direction = -1;
    if (offset <= 50) direction = 1;
    if (std::abs(scroll->Velocity().y()) < kSpeed / 2 || scroll->Velocity().y() * direction < 0) {
      scroll->SetVelocity({0, direction * kSpeed});
    }
  });
  meter.Begin();
  scroll->SetVelocity({0, kSpeed});
  WaitFor([&] { return meter.Measured() >= kFlingFrames; });
  QObject::disconnect(connection);
  scroll->StopMovement();
  return meter.End();
}

void ReportFling(const std::vector<double>& work) {
  Report("frame_p99_ms", Percentile(work, 0.99));
  Report("frame_median_ms", Percentile(work, 0.5));
}

// The time between the first splash scene coming in and the last one going: the prescribed splash.
class SplashWatch {
 public:
  void Look() {
    const auto scenes = Descendants<start::StartSplashChildView>(Root());
    const bool playing = std::ranges::any_of(scenes, [](const auto& scene) { return scene->isVisible(); });
    if (playing && !startedMs_) startedMs_ = MsSinceSpawn();
    if (!playing && startedMs_ && !endedMs_) endedMs_ = MsSinceSpawn();
  }
  double Ms() const { return endedMs_ > 0 ? endedMs_ - startedMs_ : 0; }

 private:
  double startedMs_ = 0;
  double endedMs_ = 0;
};

// For finding where the memory goes: KORVEL_BENCH_SMAPS=FOLDER keeps the mappings as they are now.
void KeepMappings(const QString& name) {
  const QString folder = qEnvironmentVariable("KORVEL_BENCH_SMAPS");
  if (folder.isEmpty()) return;
  QFile mappings("/proc/self/smaps");
  QFile copy(folder + "/smaps-" + name + ".txt");
  if (mappings.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly)) copy.write(mappings.readAll());
}

void ReachFilledFeed(bool report) {
  SplashWatch splash;
  const bool filled = WaitFor([&] {
    splash.Look();
    return IsFeedFilled();
  });
  if (!filled) {
    const Ref<NewHomeView> home = Home();
    int shown = 0;
    int pictured = 0;
    for (const Ref<ArticleBlockView>& row :
         home ? Descendants<ArticleBlockView>(home) : std::vector<Ref<ArticleBlockView>>{}) {
      shown += IsShown(row);
      pictured += IsShown(row) && row->thumbImage->HasImage();
    }
    std::fprintf(stderr, "bench probe: home %d, cells %d, rows shown %d, with pictures %d\n", home ? 1 : 0,
                 home ? home->homeMainScroller->CellCount() : 0, shown, pictured);
    Fail("the feed was not filled within a minute");
  }
  if (!report) return;
  const double shownMs = MsSinceSpawn();
  Report("home_raw_ms", shownMs);
  Report("splash_ms", splash.Ms());
  Report("home_ms", shownMs - splash.Ms());
}

// A finger whose frames are those of the real clock.
Finger RealFinger() {
  return Finger([] { Wait(static_cast<int>(FrameClock::kFrameMs)); });
}

void OpenArticle() {
  FeedScroll()->SetOffset({});
  Wait(1000);
  // The first article on show, a card of the carousel or a row.
  std::vector<Ref<Item>> buttons;
  for (const auto& card : Descendants<HomeMainArticleItemView>(Home())) buttons.emplace_back(card->buttonMainArticle);
  for (const auto& row : Descendants<ArticleBlockView>(Home())) buttons.emplace_back(row->button);
  const auto button = std::ranges::find_if(buttons, [](const Ref<Item>& item) {
    const QPointF center = item->mapToScene(item->boundingRect().center());
    return IsShown(item) && center.x() > 0 && center.x() < Window().width() && center.y() < Window().height();
  });
  if (button == buttons.end()) Fail("there is no article to tap");
  Finger finger = RealFinger();
  finger.Press(Finger::CenterOf(*button));
  Wait(30);
  qint64 loadedNs = 0;
  const qint64 tappedNs = MonotonicNs();
  finger.Release();
  Ref<WebView> page;
  const bool shown = WaitFor([&] {
    if (!page) {
      const auto views = Descendants<WebView>(Root());
      if (views.empty()) return false;
      page = views.front();
      page->OnPageLoaded.Subscribe(page, [&](const QString&) {
        if (!loadedNs) loadedNs = MonotonicNs();
      });
    }
    return loadedNs != 0;
  });
  if (!shown) Fail("the article's page did not load within a minute");
  Report("article_ms", static_cast<double>(loadedNs - tappedNs) / 1e6);
}

int RunFeed(FrameMeter& meter) {
  ReachFilledFeed(true);
  Wait(1500);
  Report("rss_kb", static_cast<double>(ResidentKb()));
  KeepMappings("feed");
  const auto items = Descendants<Item>(Window().contentItem());
  Report("items", static_cast<double>(items.size()));
  Report("items_visible", static_cast<double>(std::ranges::count_if(
                              items, [](const Ref<Item>& item) { return item->isVisible() && item->opacity() > 0; })));
  const qint64 before = meter.Frames();
  Wait(1000);
  Report("idle_frames", static_cast<double>(meter.Frames() - before));
  ReportFling(FlingFeed(meter));
  OpenArticle();
  return 0;
}

int RunGrowth(FrameMeter& meter) {
  ReachFilledFeed(false);
  // Down to the end, again and again, until no page joins for two seconds.
  QElapsedTimer still;
  still.start();
  int cells = 0;
  WaitFor(
      [&] {
        FeedScroll()->SetOffset({0, FeedScroll()->MaxOffset().y()});
        if (const int now = Home()->homeMainScroller->CellCount(); now != cells) {
          cells = now;
          still.restart();
        }
        return still.elapsed() > 2000;
      },
      600'000);
  Report("cells", cells);
  FeedScroll()->SetOffset({});
  Wait(1000);
  ReportFling(FlingFeed(meter));
  return 0;
}

// The stepped clock, as the driver steps it: real work finishes before each frame.
void Step() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  while (FrameClock::Instance().HasWork()) {
    QEventLoop loop;
    QTimer::singleShot(5, &loop, &QEventLoop::quit);
    loop.exec();
  }
  FrameClock::Instance().Step();
}

bool StepUntil(const std::function<bool()>& condition, int frames = 3000) {
  for (int frame = 0; frame < frames; ++frame) {
    if (condition()) return true;
    Step();
  }
  return false;
}

// Nothing moves or waits for three frames.
bool IsSettled() {
  static int quiet = 0;
  const FrameClock& clock = FrameClock::Instance();
  quiet = clock.HasWork() || clock.HasMotion() ? 0 : quiet + 1;
  return quiet >= 3;
}

int OpenDialogs() {
  if (!StepUntil(IsFeedFilled)) Fail("the feed was not filled");
  Finger finger;
  const auto openDialogs = [] { return DialogManager::Find() ? DialogManager::Find()->Count() : 0; };
  const int rounds = qEnvironmentVariableIntValue("KORVEL_BENCH_ROUNDS") > 0
                         ? qEnvironmentVariableIntValue("KORVEL_BENCH_ROUNDS")
                         : 500;
  for (int round = 1; round <= rounds; ++round) {
    StepUntil(IsSettled);
    const Ref<NewHomeView> home = Home();
    // The announcements and the search, in turn.
    // A tap that lands while the gate is shut does nothing, and is made again.
    const Ref<Item> button = round % 2 ? Ref<Item>(home->notificationButton) : Ref<Item>(home->searchButton);
    bool opened = false;
    for (int attempt = 0; attempt < 5 && !opened; ++attempt) {
      finger.Tap(button);
      opened = StepUntil([&] { return openDialogs() > 0 && IsSettled(); }, 600);
    }
    if (!opened) Fail(qPrintable(QString("no dialog opened in round %1").arg(round)));
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&Window(), &press);
    QCoreApplication::sendEvent(&Window(), &release);
    if (!StepUntil([&] { return openDialogs() == 0 && IsSettled(); })) Fail("the dialog did not close");
    if (round == 50 || round % 250 == 0) {
      for (int frame = 0; frame < 60; ++frame) Step();
      Report(QString("rss_after_%1_kb").arg(round), static_cast<double>(ResidentKb()));
      KeepMappings(QString::number(round));
    }
  }
  return 0;
}

}  // namespace
}  // namespace korvel::bench

int main(int argc, char** argv) {
  using namespace korvel;
  using namespace korvel::bench;
  MsSinceSpawn();
  const QString scenario = qEnvironmentVariable("KORVEL_BENCH_SCENARIO", "feed");
  QLoggingCategory::setFilterRules("*.debug=false\n*.info=false");
  app::Application::Prepare();
  const QGuiApplication gui(argc, argv);
  try {
    app::Application application(ReadOptions());
    FrameMeter meter(Window());
    // The first frame in which the title screen shows; those before it show the boot background.
    auto titleShown = std::make_shared<QMetaObject::Connection>();
    *titleShown = QObject::connect(&Window(), &QQuickWindow::frameSwapped, &gui, [titleShown] {
      const auto titles = Descendants<start::StartView>(Root());
      if (std::ranges::none_of(titles, [](const auto& title) { return title->isVisible(); })) return;
      Report("first_frame_ms", MsSinceSpawn());
      QObject::disconnect(*titleShown);
    });
    int status = 0;
    if (scenario == "dialogs") {
      FrameClock::Instance().UseSteppedTime();
      application.Start();
      status = OpenDialogs();
    } else {
      FrameClock::Instance().Start();
      application.Start();
      if (scenario == "ready")
        ReachFilledFeed(false);
      else
        status = scenario == "growth" ? RunGrowth(meter) : RunFeed(meter);
    }
    std::fflush(stdout);
    std::_Exit(status);
  } catch (const Error& error) {
    std::fprintf(stderr, "bench probe: %s\n", error.what());
    return 2;
  }
}
