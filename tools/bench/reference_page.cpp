// The reference for the article: a bare web view in a Qt Quick window. It loads the page given on the command line as
// the app does on a tap: the view, and with it the web engine, is made only when the clock starts, and the clock stops
// at the end of the load. Then it loads the page again from the engine's cache.
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

#include "bench/measure.h"

namespace {

using namespace korvel::bench;

const char* const kWindow = R"(
import QtQuick
Window { width: 450; height: 800; visible: true; color: "#363F4D" }
)";

const char* const kView = R"(
import QtQuick
import QtWebEngine
WebEngineView {
    signal loaded()
    anchors.fill: parent
    onLoadingChanged: function(info) {
        if (info.status === WebEngineView.LoadSucceededStatus) loaded()
        if (info.status !== WebEngineView.LoadFailedStatus) return
        console.error("the page failed: " + info.errorString + " " + info.errorCode)
        Qt.exit(1)
    }
}
)";

// As long as the app lies idle on its feed before the tap.
constexpr int kIdleBeforeMs = 1000;

void Compile(QQmlComponent& component, const char* source, const char* name) {
  component.setData(source, QUrl::fromLocalFile(QString("/bench/%1.qml").arg(name)));
  if (component.isError()) qFatal("%s", qPrintable(component.errorString()));
}

}  // namespace

int main(int argc, char** argv) {
  MsSinceSpawn();
  // The app's own flags, so that both engines do the same work.
  QByteArray flags = "--disable-background-networking --disable-smooth-scrolling --lang=ja --log-level=3 ";
  if (qgetenv("QT_QUICK_BACKEND") == "software") flags += "--disable-gpu ";
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") flags += "--mute-audio ";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  QtWebEngineQuick::initialize();
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    qCritical("usage: korvel-bench-page URL");
    return 2;
  }
  const QUrl address(QString::fromUtf8(argv[1]));

  QQmlEngine engine;
  QObject::connect(&engine, &QQmlEngine::exit, &app, &QCoreApplication::exit);
  QQmlComponent windowComponent(&engine);
  Compile(windowComponent, kWindow, "window");
  auto* window = qobject_cast<QQuickWindow*>(windowComponent.create());
  if (!window) qFatal("%s", qPrintable(windowComponent.errorString()));
  // Compiled ahead, as the app compiles its dialog while the article's request is out.
  QQmlComponent viewComponent(&engine);
  Compile(viewComponent, kView, "view");

  QQuickItem* view = nullptr;
  qint64 startedAt = 0;
  const auto firstLoad = [&] {
    startedAt = MonotonicNs();
    view = qobject_cast<QQuickItem*>(viewComponent.beginCreate(engine.rootContext()));
    if (!view) qFatal("%s", qPrintable(viewComponent.errorString()));
    view->setParentItem(window->contentItem());
    viewComponent.completeCreate();
    QObject::connect(view, SIGNAL(loaded()), &app, SLOT(quit()));
    view->setProperty("url", address);
  };
  QObject::connect(
      window, &QQuickWindow::frameSwapped, &app, [&] { QTimer::singleShot(kIdleBeforeMs, &app, firstLoad); },
      Qt::SingleShotConnection);
  if (QGuiApplication::exec() != 0) return 1;
  Report("page_first_ms", static_cast<double>(MonotonicNs() - startedAt) / 1e6);

  QTimer::singleShot(200, &app, [&] {
    startedAt = MonotonicNs();
    QMetaObject::invokeMethod(view, "reload");
  });
  if (QGuiApplication::exec() != 0) return 1;
  Report("page_again_ms", static_cast<double>(MonotonicNs() - startedAt) / 1e6);
  return 0;
}
