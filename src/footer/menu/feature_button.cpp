/*
 * Tells a tap, a long press and a scroll of the menu apart for one button. A touch starts as
 * Touching, and the first thing to claim it through FinishTouch ends that state, so one touch
 * cannot both open a feature and lift the button. Once lifted, the button follows the pointer and
 * reports its drag through events, until the finger goes up or a second one comes down.
 */
#include "footer/menu/feature_button.h"

#include <QRandomGenerator>

#include "footer/menu/extension_view.h"
#include "framework/device/device_services.h"

namespace korvel::footer {
namespace {

bool HasSecondFinger() { return Pointer::Instance().TouchCount() > 1; }

}  // namespace

void FooterFeatureButtonView::OnCreated() {
  button->holdSeconds = longTapTime;
  button->PointerDownEvent.Subscribe(this, [this](const PointerEvent&) {
    touchStatus_ = HasSecondFinger() ? TouchStatus::Finished : TouchStatus::Touching;
    wasLifted_ = false;
  });
  button->PointerExitEvent.Subscribe(this, [this](const PointerEvent&) { FinishTouch(); });
  EachFrame([this] {
    if (HasSecondFinger()) FinishTouch();
  });
  // A click that follows a long press finds the touch already finished and opens nothing.
  button->OnClick.Subscribe(this, [this] {
    if (FinishTouch()) OnClickButtonEvent.Raise();
  });
  button->HoldEvent.Subscribe(this, [this](const PointerEvent&) { Lift(); });
  button->DragEvent.Subscribe(this, &FooterFeatureButtonView::Drag);
  button->EndDragEvent.Subscribe(this, [this](const PointerEvent& event) { menuDrag_.End(event, 1); });
  button->PointerUpEvent.Subscribe(this, [this](const PointerEvent&) { Drop(); });
}

void FooterFeatureButtonView::SetShake(bool active) const {
  // Each starts elsewhere, so that the buttons shake out of step.
  shakeAnimator->Play(active ? "onEdit" : "Empty", active ? QRandomGenerator::global()->generateDouble() : 0);
}

Task<> FooterFeatureButtonView::SetRequestMoveByAnimation(qreal seconds, Ease ease) {
  move_.Renew();
  // The old screen position is expressed in the new slot's coordinates: if the slot moved from x
  // 128 to 0, the face starts at 128 and slides to 0.
  return Tween(move_, mapFromScene(fromPosition_), QPointF(), seconds * 1000, ease,
               [face = button](QPointF position) { face->setPosition(position); });
}

void FooterFeatureButtonView::Lift() {
  // The menu's state is tested first, so while it cannot be edited a long press leaves the touch
  // unfinished and it can still become a tap.
  if (!Ancestor<FooterExtensionView>(this)->EnabledEditMenuButton() || !FinishTouch()) return;
  isLongTap = wasLifted_ = true;
  OnBeginDragEvent.Raise();
  VibrationUtility::ShortVibrate();
}

// `wasLifted_` outlasts the drop until the next press, so after a second finger ends a drag, the
// rest of the gesture neither moves the button nor scrolls the menu.
void FooterFeatureButtonView::Drag(const PointerEvent& event) {
  if (!wasLifted_) {
    FinishTouch();
    menuDrag_.Drag(Ancestor<ScrollView>(this), event);
  } else if (HasSecondFinger()) {
    Drop();
  } else if (isLongTap) {
    setPosition(event.In(parentItem()) - boundingRect().center());
    OnDragEvent.Raise();
  }
}

// Both a raised finger and a second one lead here; clearing the flag first lets the end be
// reported once.
void FooterFeatureButtonView::Drop() {
  if (!isLongTap) return;
  isLongTap = false;
  OnEndDragEvent.Raise();
}

}  // namespace korvel::footer
