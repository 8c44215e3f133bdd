#include "platform/scene/scene.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>
#include <vector>

#include "platform/async/frame_clock.h"
#include "platform/device/own_files.h"
#include "platform/scene/node.h"

namespace korvel::platform {
namespace {

Scene* current = nullptr;

// A place for the app's compiled templates: a folder of its own below a root of the app's own files (own_files.h).
struct QmlCachePlace {
  QString root;
  QString own;
};

// Where the app keeps its compiled templates: when the user has chosen one folder for every program's caches, a folder
// of the app's own below it, or else Qt's own place for this program. A compiled template that the engine loads is
// code, and the engine writes its files by path, so a place is taken only when it is the user's alone; otherwise the
// next one is, or none.
std::vector<QmlCachePlace> QmlCachePlaces() {
  std::vector<QmlCachePlace> places;
  const QString chosen = qEnvironmentVariable("QML_DISK_CACHE_PATH");
  if (!chosen.isEmpty()) places.push_back({chosen, chosen + "/korvel"});
  const QString system = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  places.push_back({system, system + "/qmlcache"});
  return places;
}

// Qt checks a cached compilation of a template only against the template's file, not against the C++ types that it
// binds to, so a rebuilt program could load what its predecessor compiled and crash. Each build has a cache of its own,
// and the caches of earlier builds of the same program are removed. Programs at other places keep theirs, so that two
// installed side by side do not compile every template again at each other's start.
void KeepQmlCacheOfThisBuild() {
  static const bool done = [] {
    const QFileInfo program(QCoreApplication::applicationFilePath());
    const QString build =
        QString::number(program.lastModified().toMSecsSinceEpoch(), 36) + '-' + QString::number(program.size(), 36);
    const QString place =
        QCryptographicHash::hash(program.absoluteFilePath().toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QStringList refused;
    for (const auto& [root, own] : QmlCachePlaces()) {
      AddOwnRoot(root);
      QString why;
      if (const auto kept = detail::KeepOnlyQmlCache(own, place, build, &why)) {
        qputenv("QML_DISK_CACHE_PATH", kept->toUtf8());
        if (!refused.isEmpty()) {
          qWarning("The compiled templates are kept in %s instead: %s", qUtf8Printable(*kept),
                   qUtf8Printable(refused.join("; and ")));
        }
        return true;
      }
      refused << why;
    }
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qWarning("The compiled templates are not kept: %s", qUtf8Printable(refused.join("; and ")));
    return true;
  }();
  (void)done;
}

bool IsFolderOrLink(EntryKind kind) { return kind == EntryKind::Folder || kind == EntryKind::Link; }

}  // namespace

// No entry is followed: a link goes as a link, and a folder is emptied without following one in it. Nothing in a place
// that is not the user's alone is listed or removed.
std::optional<QString> detail::KeepOnlyQmlCache(const QString& own, const QString& place, const QString& build,
                                                QString* why) {
  const QString caches = own + '/' + place;
  const QString kept = caches + '/' + build;
  const auto checked = OwnFolder::MakeUsersAlone(kept, why);
  if (!checked) return std::nullopt;
  // The engine reads and writes by path: the one it is given goes through no link, which another user could turn away
  // from the folder that was checked.
  const QString path = checked->Path();
  if (path.isEmpty()) {
    if (why) *why = kept + " cannot be told through no link";
    return std::nullopt;
  }
  if (const auto all = OwnFolder::Make(own)) {
    // Builds that were kept straight under the app's folder, and files that no build owns.
    for (const QString& name : all->Names()) {
      const EntryKind kind = all->Kind(name);
      const bool stale = name.contains('-') && IsFolderOrLink(kind);
      const bool unkeyed = name.endsWith(".qmlc") && (kind == EntryKind::File || kind == EntryKind::Link);
      if (stale || unkeyed) all->Remove(name);
    }
  }
  if (const auto builds = OwnFolder::Make(caches)) {
    for (const QString& other : builds->Names()) {
      if (other != build && IsFolderOrLink(builds->Kind(other))) builds->Remove(other);
    }
  }
  // The engine writes its files through any link, so none stays where it writes.
  if (const auto folder = OwnFolder::Make(kept)) {
    for (const QString& name : folder->Names()) {
      if (folder->Kind(name) == EntryKind::Link) folder->Remove(name);
    }
  }
  return path;
}

void Scene::UseNoDisplay() {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_QUICK_BACKEND", "software");
}

Scene::Scene(QSize windowSize)
    : engine_((KeepQmlCacheOfThisBuild(), std::make_unique<QQmlEngine>())), window_(std::make_unique<QQuickWindow>()) {
  current = this;
  engine_->addImportPath("qrc:/qml");
  window_->setColor(Qt::black);
  window_->setMinimumSize({240, 400});
  window_->resize(windowSize);
  root_ = AddLayer("root");
  overlay_ = AddLayer("overlay");
  FitLayers();
  WatchWindow();
  window_->show();
}

Scene::~Scene() {
  window_->disconnect();
  Node::Retire(Descendants<Node>(window_->contentItem()));
  window_.reset();
  engine_.reset();
  current = nullptr;
}

Scene& Scene::Instance() {
  if (!current) throw Error("there is no scene");
  return *current;
}

Item* Scene::AddLayer(const QString& name) {
  auto* layer = new Item(window_->contentItem());
  layer->setObjectName(name);
  layer->setTransformOrigin(Item::TopLeft);
  return layer;
}

void Scene::FitLayers() {
  const qreal scale = std::max(window_->width(), 1) / kWidth;
  for (const Ref<Item>& layer : {root_, overlay_}) {
    layer->setScale(scale);
    layer->setSize({kWidth, window_->height() / scale});
  }
  OnResized.Raise();
}

void Scene::WatchWindow() {
  QQuickWindow* window = window_.get();
  QObject::connect(window, &QWindow::widthChanged, [this] { FitLayers(); });
  QObject::connect(window, &QWindow::heightChanged, [this] { FitLayers(); });
  QObject::connect(window, &QWindow::activeChanged, [this] { OnFocus.Raise(window_->isActive()); });
  QObject::connect(window, &QWindow::windowStateChanged, [this](Qt::WindowState state) {
    const bool paused = state == Qt::WindowMinimized;
    if (std::exchange(paused_, paused) != paused) OnPause.Raise(paused);
  });
}

}  // namespace korvel::platform
