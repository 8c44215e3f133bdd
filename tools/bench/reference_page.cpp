// The reference for the article: a bare web view in a Qt Quick window, which loads the page given on the command line
// twice and reports how long each load took, from setting the address to the end of the load.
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

const char* const kPage = R"(
import QtQuick
import QtWebEngine
Window {
    width: 450; height: 800; visible: true
    property alias view: view
    signal loaded()
    WebEngineView {
        id: view
        anchors.fill: parent
        onLoadingChanged: function(info) { if (info.status === WebEngineView.LoadSucceededStatus) loaded() }
    }
}
)";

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
  QQmlComponent component(&engine);
  component.setData(kPage, QUrl::fromLocalFile("/bench/page.qml"));
  auto* window = qobject_cast<QQuickWindow*>(component.create());
  if (!window) {
    qCritical("%s", qPrintable(component.errorString()));
    return 1;
  }
  auto* view = window->property("view").value<QQuickItem*>();

  int loads = 0;
  qint64 startedAt = 0;
  QObject::connect(window, SIGNAL(loaded()), &app, SLOT(quit()));
  // The first load, then the same page again from the engine's cache.
  const auto load = [&] {
    startedAt = MonotonicNs();
    if (loads == 0) {
      view->setProperty("url", address);
    } else {
      QMetaObject::invokeMethod(view, "reload");
    }
  };
  QObject::connect(window, &QQuickWindow::frameSwapped, &app, load, Qt::SingleShotConnection);
  for (; loads < 2; ++loads) {
    QGuiApplication::exec();
    Report(loads == 0 ? "page_first_ms" : "page_again_ms", static_cast<double>(MonotonicNs() - startedAt) / 1e6);
    if (loads == 0) QTimer::singleShot(200, &app, load);
  }
  return 0;
}
