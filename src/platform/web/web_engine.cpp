#include "platform/web/web_engine.h"

#include <QCoreApplication>
#include <unistd.h>

namespace korvel::platform {

void PrepareWebEngine() {
  QByteArray flags = "--disable-background-networking --disable-smooth-scrolling --lang=ja --log-level=3 ";
  if (qgetenv("QT_QUICK_BACKEND") == "software") flags += "--disable-gpu ";
  if (qgetenv("QT_QPA_PLATFORM") == "offscreen") flags += "--mute-audio ";
  qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags + qgetenv("QTWEBENGINE_CHROMIUM_FLAGS"));
  // The sandbox refuses to start for root.
  if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
  // The engine, loaded later, draws into the scene through a context that the application object shares out.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
}

}  // namespace korvel::platform
