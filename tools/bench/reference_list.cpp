// The reference for the feed: a bare Qt Quick window with a list of rows like the feed's cards, each a picture with a
// headline, tags, a date and a pill of counts. It reports its first frame, its resident memory once shown, and the
// work of its frames while it is flung.
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>

#include "bench/measure.h"

namespace {

using namespace korvel::bench;

constexpr int kRows = 2000;
// Rows share the pictures by index modulo 12, so row 14 shows 2.png. More than 12 would push the
// first hue in MakePictures past 359, since it is not wrapped.
constexpr int kPictures = 12;
constexpr int kFlingFrames = 300;
// Window pixels per second: the speed at which the feed is flung too.
constexpr double kSpeed = 3000;

// QString::arg fills in %1 with the rows, %2 with the picture folder and %3 with the number of
// pictures. The other modulo signs need the space after them: "index %3" would be taken for a
// marker, while "index % 3" is left alone. The alias lets the C++ side reach the list as a
// property of the window.
const char* const kList = R"(
import QtQuick
Window {
    width: 450; height: 800; visible: true; color: "#10131a"
    property alias list: list
    ListView {
        id: list
        anchors.fill: parent
        maximumFlickVelocity: 20000
        spacing: 24
        model: %1
        delegate: Item {
            width: ListView.view.width; height: 294
            Rectangle {
                id: card
                x: 45; width: 360; height: 294; radius: 14; color: "#202633"; clip: true
                Image {
                    anchors.fill: parent; fillMode: Image.PreserveAspectCrop
                    source: "file://%2/" + (index % %3) + ".png"
                }
                Rectangle { anchors.fill: parent; gradient: Gradient {
                    GradientStop { position: 0.4; color: "transparent" } GradientStop { position: 1; color: "#f0101010" } } }
                Row {
                    x: 12; y: 13; spacing: 6
                    Repeater { model: index % 3; Rectangle { width: 43; height: 20; radius: 4; color: "#d04040"
                        Text { anchors.centerIn: parent; text: "特集"; color: "white"; font.pixelSize: 12 } } }
                }
                Rectangle {
                    anchors { top: parent.top; right: parent.right; margins: 10 }
                    width: counts.width + 22; height: 28; radius: 14; color: "#80000000"
                    Row { id: counts; anchors.centerIn: parent; spacing: 10
                        Text { text: "💬 " + (index * 37 % 53); color: "white"; font.pixelSize: 14 }
                        Text { text: "♡ " + (index * 211 % 487); color: "white"; font.pixelSize: 14 } }
                }
                Text {
                    anchors { left: parent.left; right: parent.right; bottom: tags.top; margins: 17; bottomMargin: 4 }
                    text: "『機動戦記』最新話の場面写真とあらすじを公開！ 第" + index + "話"
                    wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight
                    color: "white"; font.pixelSize: 19; font.bold: true
                }
                Text { id: tags; anchors { left: parent.left; bottom: date.top; margins: 17; bottomMargin: 4 }
                    text: "#アニメ  #プラモデル"; color: "#a0c8ff"; font.pixelSize: 13 }
                Text { id: date; anchors { left: parent.left; bottom: parent.bottom; margins: 17 }
                    text: "2025/06/0" + (index % 9 + 1); color: "#c0c0c0"; font.pixelSize: 13 }
            }
        }
    }
}
)";

// Made by the bench before the measured runs, as the feed's pictures are kept by the app.
void MakePictures(const QString& folder) {
  // The folder has to exist first, as QImage::save does not create it.
  QDir().mkpath(folder);
  for (int number = 0; number < kPictures; ++number) {
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, 480, 360);
    gradient.setColorAt(0, QColor::fromHsv(number * 30, 160, 200));
    // Wrapped to stay a valid hue: picture 11 gives 330 + 90 = 420, which becomes 60.
    gradient.setColorAt(1, QColor::fromHsv((number * 30 + 90) % 360, 200, 80));
    painter.fillRect(image.rect(), gradient);
    painter.setPen(Qt::white);
    painter.drawEllipse(QPoint(240, 180), 90 + number * 5, 90);
    // Painting has to be finished before the image is saved.
    painter.end();
    image.save(QDir(folder).filePath(QString("%1.png").arg(number)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Called before Qt starts, so that a run by hand, without KORVEL_BENCH_SPAWN, counts Qt's own
  // start too.
  MsSinceSpawn();
  QGuiApplication app(argc, argv);
  if (argc < 2) {
    qCritical("usage: korvel-bench-list PICTURES [--make]");
    return 2;
  }
  const QString pictures = QString::fromLocal8Bit(argv[1]);
  // A second argument of any kind selects this mode, which draws the pictures and leaves without a
  // window or figures.
  if (argc > 2) {
    MakePictures(pictures);
    return 0;
  }
  QQmlEngine engine;
  QQmlComponent component(&engine);
  // The QML comes from memory; the address only gives it a name for messages and a base for
  // relative paths.
  component.setData(QString(kList).arg(kRows).arg(pictures).arg(kPictures).toUtf8(),
                    QUrl::fromLocalFile("/bench/list.qml"));
  // Null both when the QML fails to compile and when its root is not a window.
  auto* window = qobject_cast<QQuickWindow*>(component.create());
  if (!window) {
    qCritical("%s", qPrintable(component.errorString()));
    return 1;
  }
  auto* list = window->property("list").value<QQuickItem*>();
  // Made before the event loop runs, so that its frame count and its swap handler are in place
  // from the first frame.
  FrameMeter meter(*window);

  QObject::connect(
      window, &QQuickWindow::frameSwapped, &app, [] { Report("first_frame_ms", MsSinceSpawn()); },
      Qt::SingleShotConnection);

  // Once it has settled: memory, frames drawn while idle, then a fling that is renewed whenever it slows down.
  QTimer::singleShot(1000, &app, [&] {
    // Read before the fling, so that it is the memory of a list at rest.
    Report("rss_kb", static_cast<double>(ResidentKb()));
    const qint64 before = meter.Frames();
    // `before` is captured by value because the outer lambda has returned by the time this one
    // runs. The rest are locals of main, which live until exec returns.
    QTimer::singleShot(1000, &app, [&, before] {
      Report("idle_frames", static_cast<double>(meter.Frames() - before));
      QObject::connect(window, &QQuickWindow::afterAnimating, list, [list] {
        // Below 1500 pixels per second, half the speed, the list is flicked again, so that the
        // measured frames are not those of a list coming to rest.
        if (std::abs(list->property("verticalVelocity").toDouble()) < kSpeed / 2) {
          QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, kSpeed));
        }
      });
      meter.Begin();
      QMetaObject::invokeMethod(list, "flick", Q_ARG(qreal, 0), Q_ARG(qreal, kSpeed));
      QObject::connect(window, &QQuickWindow::frameSwapped, &app, [&] {
        // The meter connected to this signal first, in its constructor, so the current frame is
        // already counted here. Once End has emptied the list, a further swap returns at this line
        // and the figures are printed only once.
        if (meter.Measured() < kFlingFrames) return;
        const std::vector<double> work = meter.End();
        Report("frame_p99_ms", Percentile(work, 0.99));
        Report("frame_median_ms", Percentile(work, 0.5));
        Report("frames", static_cast<double>(work.size()));
        // The bench waits for the process to end and takes any other exit code as a failure.
        QCoreApplication::exit(0);
      });
    });
  });
  return QGuiApplication::exec();
}
