#pragma once

#include <QMap>
#include <QSize>
#include <memory>

#include "framework/base.h"
#include "platform/scene/scene.h"

class QCommandLineParser;

namespace korvel::app {

struct ApplicationOptions {
  // Holds the settings and the downloaded content. Empty means the user's own data folder.
  QString dataDir;
  // Empty means the defaults alone.
  QString configFile;
  // Configuration values, such as "server", that hold over the file's.
  QMap<QString, QString> overrides;
  QSize windowSize = Scene::kPhoneSize;
  // What the device's clock reads at the start. Empty means the host's time.
  QString clock;
  // Whether the device may use the desktop's clipboard, browser, notifications and position.
  bool useDesktop = false;

  // `--data-dir`, `--config`, `--server`, `--size` and `--clock`.
  static void AddTo(QCommandLineParser& parser);
  // Throws an `Error` that names the bad option.
  static ApplicationOptions From(const QCommandLineParser& parser);
};

// The whole app: its window, its device and its main presenter. One exists at a time, made after the QGuiApplication;
// whoever makes it runs or steps the frame clock.
class Application {
 public:
  // Call before the QGuiApplication is made.
  static void Prepare();

  // Shows the boot background, with the dialog stack, the gate and the back key ready. Throws an `Error` that names
  // the key when the configuration is bad, and one that says so when another process holds the data folder.
  explicit Application(const ApplicationOptions& options);
  ~Application();

  // Begins the start-up chain, which opens the title screen.
  void Start();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace korvel::app
