#pragma once

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <optional>

#include "platform/device/device_sheet.h"
#include "platform/ui/finger.h"
#include "platform/web/web_view.h"
#include "support/fixtures.h"

// A site of the test's own on loopback, and a web view that tells what it reports, for the tests of web pages.
namespace korvel {

// Serves `pages` by path. A page "-> PATH" is a redirect.
class Site : public QTcpServer {
 public:
  Site() {
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::pendingConnectionAvailable, [this] {
      QTcpSocket* socket = nextPendingConnection();
      connect(socket, &QTcpSocket::readyRead, [this, socket] { Answer(*socket); });
    });
  }

  QString Url(const QString& path = {}) const { return QString("http://127.0.0.1:%1").arg(serverPort()) + path; }

  QMap<QString, QByteArray> pages;
  // The status line and headers of a page that is not answered as a page found.
  QMap<QString, QByteArray> heads;
  QMap<QString, QString> requests;
  // Paths that are answered only once they are taken off.
  QMap<QString, QPointer<QTcpSocket>> held;

  void Release(const QString& path) {
    if (const QPointer<QTcpSocket> socket = held.take(path)) Answer(*socket, path);
  }

 private:
  void Answer(QTcpSocket& socket) {
    const QString request = socket.readAll();
    const QString path = request.section(' ', 1, 1);
    requests[path] = request;
    if (held.contains(path)) {
      held[path] = &socket;
      return;
    }
    Answer(socket, path);
  }

  void Answer(QTcpSocket& socket, const QString& path) {
    const QByteArray page = pages.value(path, "missing");
    const QByteArray status = heads.contains(path)     ? heads[path]
                              : page.startsWith("-> ") ? "302 Found\r\nLocation: " + page.mid(3)
                              : pages.contains(path)   ? QByteArray("200 OK")
                                                       : QByteArray("404 Not Found");
    socket.write("HTTP/1.0 " + status + "\r\nContent-Type: text/html; charset=utf-8\r\n\r\n" + page);
    socket.disconnectFromHost();
  }
};

// Lets real time pass for the pages' own timers.
inline void Pause(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// Waits, in real time as the pages' own timers run, until `condition` holds; false when it does not within `ms`.
inline bool AwaitRealTime(const std::function<bool()>& condition, int ms = 10'000) {
  QElapsedTimer waited;
  waited.start();
  while (!condition()) {
    if (waited.elapsed() > ms) return false;
    Pause(20);
    StepFrames();
  }
  return true;
}

class WebTest : public SceneTest {
 protected:
  void Open(const WebView::Options& options = {}) {
    if (view) Destroy(view);
    refused.clear();
    view = WebView::Create(Make("Item { y: 101; width: 750; height: 1000 }"), options);
    view->OnRefused.Subscribe(view, [this](QString channel, QString) { refused << channel; });
    const auto note = [this](const char* kind) {
      return [this, kind](QString text, auto...) { events_ << kind + text.remove(site.Url()); };
    };
    view->OnMessage.Subscribe(view, [=](QString text, QString from) { note("message ")(text + " from " + from); });
    view->OnPageStarted.Subscribe(view, note("started "));
    view->OnPageLoaded.Subscribe(view, note("loaded "));
    view->OnHooked.Subscribe(view, note("hooked "));
    view->OnError.Subscribe(view, note("error "));
  }

  // What the view has reported since the last call.
  QStringList Events() {
    Await(view->Settle());
    StepFrames(2);
    return std::exchange(events_, {});
  }

  // Taps, and leaves the page to answer it.
  void Press(const QString& selector) {
    const QVariantMap box =
        Await(view->Evaluate("document.querySelector('" + selector + "').getBoundingClientRect().toJSON()")).toMap();
    Finger().Tap(view->PageToWindow({box["x"].toReal() + 12, box["y"].toReal() + 12}) / scene.Scale());
  }

  QStringList Tap(const QString& selector) {
    Press(selector);
    return Events();
  }

  // Taps a frame that fills `selector` until it tells `host` that the finger reached it as `pressed`: until the engine
  // has drawn a frame, a tap reaches only the page around it.
  bool TapFrame(const QString& selector, Site& host, const QString& pressed) {
    for (int tries = 0; tries < 20; ++tries) {
      Press(selector);
      if (AwaitRealTime([&] { return host.requests.contains(pressed); }, 500)) return true;
    }
    return false;
  }

  // The number of the page's dialogs that are up.
  int Sheets() { return int(Descendants<DeviceSheet>(scene.Overlay()).size()); }

  Site site;
  Ref<WebView> view;
  // The channels by which the view has refused a page, in order.
  QStringList refused;

 private:
  QStringList events_;
};

// What the request to `site` whose path begins with `prefix` carried after it, if it has come.
inline std::optional<QString> RequestAfter(const Site& site, const QString& prefix) {
  for (const QString& path : site.requests.keys()) {
    if (path.startsWith(prefix)) return QUrl::fromPercentEncoding(path.mid(prefix.size()).toUtf8());
  }
  return std::nullopt;
}

}  // namespace korvel
