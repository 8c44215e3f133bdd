#include "platform/web/web_engine.h"

#include <QWebEngineUrlScheme>
#include <QtWebEngineQuick/qtwebenginequickglobal.h>
#include <unistd.h>

#include "platform/web/web_profile.h"

namespace korvel::platform {
namespace {

void RegisterScheme(const QByteArray& name, QWebEngineUrlScheme::Syntax syntax) {
  QWebEngineUrlScheme scheme(name);
  scheme.setSyntax(syntax);
  QWebEngineUrlScheme::registerScheme(scheme);
}

}  // namespace

void PrepareWebEngine() {
  QByteArray flags = "--disable-background-networking --disable-smooth-scrolling --lang=ja --log-level=3 ";
  if (qgetenv("QT_QUICK_BACKEND") == "software") flags += "--disable-gpu ";
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") flags += "--mute-audio ";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
  // The sandbox refuses to start for root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");

  RegisterScheme(WebProfile::kMessageScheme, QWebEngineUrlScheme::Syntax::Path);
  RegisterScheme(WebProfile::kHtmlScheme, QWebEngineUrlScheme::Syntax::Host);
  QtWebEngineQuick::initialize();
}

}  // namespace korvel::platform
