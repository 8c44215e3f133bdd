#include "app/application.h"

#include <QCommandLineParser>
#include <QDir>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QStandardPaths>

#include "api/settings_store.h"
#include "app/main_scene_presenter.h"
#include "platform/content/content_system.h"
#include "platform/device/configuration.h"
#include "platform/device/device.h"
#include "platform/device/folder_lock.h"
#include "platform/text/date_time.h"
#include "platform/ui/stored_image.h"
#include "platform/web/web_engine.h"

namespace korvel::app {
namespace {

QSize ParseSize(const QString& text) {
  static const QRegularExpression pattern(R"(^([1-9]\d{2,3})x([1-9]\d{2,3})$)");
  const auto match = pattern.match(text);
  if (!match.hasMatch()) throw Error("--size: expected a width and a height such as 450x800, not \"" + text + "\"");
  return {match.captured(1).toInt(), match.captured(2).toInt()};
}

// The folder that the user named, or the system's place for the app, taken as it is, also as a link or on another
// mount. The lock makes it, and each missing folder on its way, for its user alone, and makes it the root of the app's
// files.
QString DataDir(const QString& given) {
  return QDir::cleanPath(given.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) : given);
}

}  // namespace

void ApplicationOptions::AddTo(QCommandLineParser& parser) {
  parser.addOptions({
      {"data-dir", "Keep the settings and the downloaded content in <folder>.", "folder"},
      {"config", "Read the configuration from <file>.", "file"},
      {"server", "Talk to the server at <url>.", "url"},
      {"size", "Open a window of <WxH> pixels.", "WxH"},
      {"clock", "Set the phone's clock to <time>, such as \"2025/06/02 12:00:00\".", "time"},
  });
}

ApplicationOptions ApplicationOptions::From(const QCommandLineParser& parser) {
  ApplicationOptions options{
      .dataDir = parser.value("data-dir"), .configFile = parser.value("config"), .clock = parser.value("clock")};
  if (parser.isSet("server")) options.overrides["server"] = parser.value("server");
  if (parser.isSet("size")) options.windowSize = ParseSize(parser.value("size"));
  if (parser.isSet("clock") && !DateTime::Parse(options.clock)) {
    throw Error("--clock: expected a time such as \"2025/06/02 12:00:00\", not \"" + options.clock + "\"");
  }
  return options;
}

// In the order of their making; the scene's items go before the presenter and the phone that they use.
struct Application::Parts {
  // Held until all else is gone, so that no second process writes the same folder meanwhile.
  std::optional<FolderLock> lock;
  std::optional<Device> device;
  std::shared_ptr<MainScenePresenter> main;
  std::optional<Scene> scene;

  ~Parts() {
    if (main) main->Shutdown();
    scene.reset();
    ReleaseServices();
  }
};

void Application::Prepare() {
  ReturnFreedPixels();
  QCoreApplication::setApplicationName("korvel");
  PrepareWebEngine();
}

Application::Application(const ApplicationOptions& options) : parts_(std::make_unique<Parts>()) {
  Configuration::Load(options.configFile, options.overrides);
  const QDir data(DataDir(options.dataDir));
  parts_->lock.emplace(data.path());
  SettingsStore::Open(data.filePath("settings.json"));
  ContentSystem::Open(data.filePath("content"));

  parts_->device.emplace(Device::Options{.dataDirectory = data.path(), .isolated = !options.useDesktop});
  if (!options.clock.isEmpty()) parts_->device->Set("clock", options.clock);
  parts_->scene.emplace(options.windowSize);
  parts_->scene->Window().setTitle("Korvel");
  parts_->main = MainScenePresenter::Create(parts_->scene->Root());
}

Application::~Application() = default;

void Application::Start() { parts_->main->Initialize(ScreenName::Start); }

}  // namespace korvel::app
