#include "platform/web/web_engine.h"

#include <QWebEngineUrlScheme>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

#include "platform/web/web_profile.h"

namespace korvel::platform {

void PrepareWebEngine() {
  QByteArray flags = "--disable-background-networking --disable-smooth-scrolling --lang=ja --log-level=3 ";
  if (qgetenv("QT_QUICK_BACKEND") == "software") flags += "--disable-gpu ";
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") flags += "--mute-audio ";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
  // The sandbox refuses to start for root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

  // The message scheme stays unregistered: a link to a registered one blanks the page, unheard.
  QWebEngineUrlScheme html(WebProfile::kHtmlScheme);
  html.setSyntax(QWebEngineUrlScheme::Syntax::Host);
  QWebEngineUrlScheme::registerScheme(html);
  QtWebEngineQuick::initialize();
}

}  // namespace korvel::platform
