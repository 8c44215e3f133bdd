#pragma once

#include "framework/screens/singleton.h"
#include "platform/scene/node.h"

namespace korvel::framework {

enum class LoadingType { Connecting, Downloading };

// The loading overlay, made from its template on the loading layer. Taps are blocked from a start on; the panel follows
// after `delayTime`, so that quick requests never flash it. Starts are not counted: one end ends them all.
class LoadingService : public Node, public SceneSingleton<LoadingService> {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, panel)
  TEMPLATE_FIELD(QQuickItem, transparentPanel)
  // The mascot.
  TEMPLATE_FIELD(QQuickItem, objTumi)
  // In seconds.
  TEMPLATE_VALUE(qreal, delayTime, 1)
  VIEW_STATE(QString, title, {})
  VIEW_STATE(QString, ratioText, {})

 public:
  using Node::Node;

  void Initialize();

  void StartLoading(LoadingType type);
  // Ignored while the overlay is forced.
  void EndLoading();
  // Shows the panel at once and holds it until `EndForceLoading`. Prefer `ForceLoading`, which cannot be left up.
  void StartForceLoading(LoadingType type);
  void EndForceLoading();

  // From 0 to 1; shown as a percentage.
  void SetGageRatio(double ratio);
  // Whether the panel shows.
  bool IsLoadingActive() const { return panel->isVisible(); }

  bool IsHideTUMI() const { return isHideTUMI_ || isHideLoading_; }
  void SetIsHideTUMI(bool hide);
  // While set, a start blocks taps but shows nothing.
  bool IsHideLoading() const { return isHideLoading_; }
  void SetIsHideLoading(bool hide);

 protected:
  void OnCreated() override { EndLoading(); }

 private:
  void Show(LoadingType type);
  Task<> ShowLater(LoadingType type);

  Lifetime pendingStart_;
  bool isInitialize_ = false;
  bool isHideTUMI_ = false;
  bool isHideLoading_ = false;
  bool isForceLoading_ = false;
};

// Each holds its state until the guard ends, however the flow ends: `const auto overlay = ForceLoading();`. To hand the
// overlay on to the next screen after a success, `Dismiss` the guard.
ScopeGuard ForceLoading(LoadingType type = LoadingType::Connecting);
ScopeGuard HideLoading();
ScopeGuard HideMascot();

}  // namespace korvel::framework
