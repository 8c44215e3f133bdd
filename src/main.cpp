/*
 * Sets the log filter, builds the Qt application, reads the options and hands control to the event
 * loop. An `Error` thrown on the way is printed to stderr and ends the program with exit code 2.
 */
#include <QCommandLineParser>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QQuickWindow>
#include <cstdio>

#include "app/application.h"
#include "platform/async/frame_clock.h"

namespace {

using namespace korvel;

// Shown with QT_LOGGING_RULES="korvel.start.info=true".
Q_LOGGING_CATEGORY(startLog, "korvel.start", QtWarningMsg)

ApplicationOptions ReadOptions() {
  QCommandLineParser parser;
  parser.setApplicationDescription("The Korvel fan app, in a phone-shaped window.");
  parser.addHelpOption();
  ApplicationOptions::AddTo(parser);
  // Needs the application object to exist. It ends the process itself after the help text or an
  // unknown option, so only stray positional arguments are left to refuse.
  parser.process(*qApp);
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    throw Error("unexpected argument \"" + extra.first() + "\"");
  }
  ApplicationOptions options = ApplicationOptions::From(parser);
  options.useDesktop = QGuiApplication::platformName() != "offscreen";
  return options;
}

}  // namespace

int main(int argc, char** argv) {
  // The log is for diagnosis; QT_LOGGING_RULES turns it back on.
  QLoggingCategory::setFilterRules("*.debug=false\n*.info=false");
  Application::Prepare();
  const QGuiApplication gui(argc, argv);
  try {
    Application application(ReadOptions());
    // Connected before the start so that the first frame is not missed, and dropped after it.
    QObject::connect(
        &Scene::Instance().Window(), &QQuickWindow::frameSwapped, &gui, [] { qCInfo(startLog, "first frame shown"); },
        Qt::SingleShotConnection);
    FrameClock::Instance().Start();
    application.Start();
    return QGuiApplication::exec();
  } catch (const Error& error) {
    std::fprintf(stderr, "korvel: %s\n", error.what());
    return 2;
  }
}
