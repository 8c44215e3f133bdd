#pragma once

#include <QSize>
#include <QString>
#include <memory>
#include <optional>

#include "platform/async/event.h"
#include "platform/scene/ref.h"

class QQmlEngine;
class QQuickWindow;

namespace korvel::platform {

namespace detail {
// Removes the caches of compiled templates that earlier builds of the program at `place` left below the app's folder
// `own`, and makes the folder for this `build`, whose path through no link it gives; nullopt, and why, when a folder on
// the way to it is not the user's alone (own_files.h).
std::optional<QString> KeepOnlyQmlCache(const QString& own, const QString& place, const QString& build, QString* why);
}  // namespace detail

// The phone-shaped window and the root of all items. One exists at a time.
class Scene {
 public:
  // The root is this many units wide, whatever the window's size.
  static constexpr qreal kWidth = 750;
  static constexpr QSize kPhoneSize{450, 800};

  // Call before the application object is made, to run without a display.
  static void UseNoDisplay();

  explicit Scene(QSize windowSize = kPhoneSize);
  ~Scene();
  static Scene& Instance();

  QQmlEngine& Engine() const { return *engine_; }
  QQuickWindow& Window() const { return *window_; }
  // The app's items stand under `Root`. `Overlay`, in the same units and above it, holds drop-down lists and the
  // simulated device's sheets.
  Ref<Item> Root() const { return root_; }
  Ref<Item> Overlay() const { return overlay_; }
  // Window pixels per unit.
  qreal Scale() const { return root_->scale(); }

  // Minimising and restoring the window; true means paused.
  Event<bool> OnPause;
  Event<bool> OnFocus;
  Event<> OnResized;

 private:
  Item* AddLayer(const QString& name);
  void FitLayers();
  void WatchWindow();

  std::unique_ptr<QQmlEngine> engine_;
  std::unique_ptr<QQuickWindow> window_;
  Ref<Item> root_;
  Ref<Item> overlay_;
  bool paused_ = false;
};

}  // namespace korvel::platform
