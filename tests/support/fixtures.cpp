/*
 * Gives tests their source files, control over frames, a record of log messages, a way to fill the
 * clipboard, and QML components compiled from text. Time moves only as frames are stepped, and
 * each step first waits for outstanding work, so results that arrive late in real time still land
 * before the next frame.
 */
#include "support/fixtures.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QKeyEvent>
#include <QQmlEngine>
#include <QTimer>

#include "platform/ui/stock_item.h"
#include "platform/web/expected_warnings.h"

namespace korvel {

// Only this file knows the checkout's folder, so that the other tests compile alike in every checkout.
QString SourceFile(const QString& path) { return KORVEL_SOURCE_DIR "/" + path; }

QString ShippedTexts() {
  QString table;
  for (const QFileInfo& info : QDir(SourceFile("content/text")).entryInfoList({"*.csv"})) {
    if (QFile file(info.filePath()); file.open(QIODevice::ReadOnly)) table += file.readAll() + '\n';
  }
  return table;
}

namespace {

// Qt's message handler is a plain function that can hold no state, so the current capture is
// reached through this pointer.
LogCapture* capture = nullptr;

// Waits inside a real event loop, since polling would starve the web engine.
void FinishWork() {
  // Bounds the wait to 60 s of real time; after that the frame is stepped with the work still
  // open.
  const QDeadlineTimer deadline(60'000);
  QCoreApplication::processEvents();
  while (FrameClock::Instance().HasWork() && !deadline.hasExpired()) {
    QEventLoop loop;
    QTimer::singleShot(2, &loop, &QEventLoop::quit);
    loop.exec();
  }
}

}  // namespace

void StepFrames(int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    FinishWork();
    FrameClock::Instance().Step();
  }
}

// Rounds up to whole frames. The small subtraction keeps a quotient such as 3.0000001 at 3 frames
// instead of 4, and 0 ms steps none.
void StepMs(double ms) { StepFrames(qCeil(ms / FrameClock::kFrameMs - 0.001)); }

bool StepUntil(const std::function<bool()>& condition) {
  // Tested before each frame, so a condition that already holds costs no step; it gives up after
  // 600.
  for (int frame = 0; frame < 600 && !condition(); ++frame) StepFrames();
  return condition();
}

LogCapture::LogCapture()
    : outer_(std::exchange(capture, this)),
      previous_(qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        const bool isNoise = type == QtDebugMsg || type == QtInfoMsg || IsHarmlessRemark(message);
        // Qt ends the process after a fatal message, so a message that was only captured would be
        // lost.
        if (type == QtFatalMsg) fprintf(stderr, "%s\n", qUtf8Printable(message));
        (isNoise ? capture->notes : capture->messages) << message;
      })) {}

void CopyFromField(const QString& text) {
  const std::unique_ptr<Item> field(platform::MakeStockItem("TextInput", nullptr));
  field->setProperty("text", text);
  QMetaObject::invokeMethod(field.get(), "selectAll");
  QKeyEvent copy(QEvent::KeyPress, Qt::Key_C, Qt::ControlModifier);
  QCoreApplication::sendEvent(field.get(), &copy);
}

LogCapture::~LogCapture() {
  // Undoes the constructor; nested captures have to end innermost first, or the wrong handler and
  // capture would be put back.
  qInstallMessageHandler(previous_);
  capture = outer_;
}

QQmlComponent* SceneTest::Compile(const QByteArray& qml) const {
  // The engine is the parent and deletes the component, so the caller must not use it after the
  // scene is gone.
  auto* component = new QQmlComponent(&scene.Engine(), &scene.Engine());
  component->setData("import QtQuick\nimport Korvel.Platform\n" + qml, QUrl("qrc:/test.qml"));
  return component;
}

}  // namespace korvel
