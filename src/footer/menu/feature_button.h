#pragma once

#include "footer/menu/feature_table.h"
#include "framework/screens/addendum.h"
#include "framework/scroll/nested_scroll_rects.h"
#include "platform/ui/animator.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace korvel::footer {

// One button of the menu. A tap opens its feature, a long press lifts it for dragging, and any other drag moves the
// menu. This item is the button's slot; `button` is what the user sees, and slides into it after a rearrangement.
class FooterFeatureButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::platform::DefaultButton, button)
  TEMPLATE_FIELD(korvel::platform::Label, textFeatureName)
  TEMPLATE_FIELD(QQuickItem, markerAlert)
  TEMPLATE_FIELD(QQuickItem, newMarkerAlert)
  // With the states "onEdit", which shakes, and "Empty".
  TEMPLATE_FIELD(korvel::platform::Animator, shakeAnimator)
  // In seconds.
  TEMPLATE_VALUE(qreal, longTapTime, 1)
  TEMPLATE_VALUE(qreal, onDragButtonScale, 1.1)
  VIEW_STATE(QString, icon, {})
  // While the button is being dragged.
  VIEW_STATE(bool, isLongTap, false)

 public:
  using Node::Node;

  // An empty name shows no icon.
  void SetIcon(const QString& name) { icon = name; }
  void SetFeatureName(const QString& name) const { textFeatureName->SetText(name); }
  void SetAlertActive(bool active) const { markerAlert->setVisible(active); }
  void SetActiveNewBadge(bool active) const { newMarkerAlert->setVisible(active); }
  void SetShake(bool active) const;

  // Call the first before the slot moves and the second afterwards: the button then slides from where it was.
  void PreparationMoveByAnimation() { fromPosition_ = mapToScene(button->position()); }
  Task<> SetRequestMoveByAnimation(qreal seconds, Ease ease);

  FooterButtonFeatureType feature = FooterButtonFeatureType::None;
  Event<> OnClickButtonEvent;
  Event<> OnBeginDragEvent;
  Event<> OnDragEvent;
  Event<> OnEndDragEvent;

 protected:
  void OnCreated() override;

 private:
  enum class TouchStatus { NotTouch, Touching, Finished };

  void Lift();
  void Drag(const PointerEvent& event);
  void Drop();
  // Whether the touch could still have become a tap or a drag.
  bool FinishTouch() { return std::exchange(touchStatus_, TouchStatus::Finished) == TouchStatus::Touching; }

  TouchStatus touchStatus_ = TouchStatus::NotTouch;
  bool wasLifted_ = false;
  DragHandOver menuDrag_;
  QPointF fromPosition_;
  Lifetime move_;
};

}  // namespace korvel::footer
