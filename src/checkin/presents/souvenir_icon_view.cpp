/*
 * Draws a souvenir's icon and runs the tooltip shared by the icons of a dialog. A press starts a
 * timer, and unless the finger lifts, leaves or drags before it runs out, the tooltip appears and
 * follows the pointer frame by frame. An earlier drag is handed over to the surrounding list
 * instead, so one press either scrolls or shows the tooltip.
 */
#include "checkin/presents/souvenir_icon_view.h"

#include "framework/services/url_texture_cache_service.h"
#include "platform/text/format.h"

namespace korvel::checkin {
namespace {

bool IsMultiTouch() { return Pointer::Instance().TouchCount() >= 2; }

}  // namespace

void SouvenirIconView::SetSouvenir(const Souvenirs& souvenir) {
  caughtData_ = souvenir;
  souvenirNameText->SetText("x" + ToText(souvenir.present_num));
  ShowServerPicture(souvenirImage, souvenir.img);
  selectedBadge->setVisible(false);
}

void SouvenirIconView::SetOnlyIcon() {
  souvenirNameText->setVisible(false);
  selectedBadge->setVisible(false);
  souvenirButton->setVisible(false);
}

void SouvenirIconView::ButtonCliked(std::function<void(Ref<SouvenirIconView>)> callback) {
  RegisterClickListener(souvenirButton, std::move(callback), Ref(this));
}

void SouvenirIconView::SetDisableState() {
  isActive = false;
  selectedBadge->setVisible(false);
}

void SouvenirIconView::SetEnabledState(bool showBadge) {
  isActive = true;
  selectedBadge->setVisible(showBadge);
}

void SouvenirIconView::SwitchActiveStatus() {
  isActive = !isActive;
  selectedBadge->setVisible(false);
}

void SouvenirIconView::SetBadgeNumber(int number) { selctedNumber->SetText(ToText(number)); }

void SouvenirTooltipView::OnCreated() {
  setVisible(false);
  EveryFrame(this, [this] {
    // `Hide` also clears `isLongTap_`, so a second finger ends the following within the same
    // frame.
    if (IsMultiTouch()) Hide();
    if (isLongTap_) FollowPointer();
  });
}

void SouvenirTooltipView::AttachLongTapEvent(const Ref<Button>& button, Action setText) {
  // Null when the button is not inside a scroll view; presses and drags then have no list to go
  // to.
  const auto list = Ancestor<ScrollView>(button);
  button->PointerDownEvent.Subscribe(this, [this, list, setText = std::move(setText)](const PointerEvent& event) {
    if (list) list->OnInitializePotentialDrag(event);
    OnPress(setText);
  });
  button->PointerUpEvent.Subscribe(this, [this](const PointerEvent&) { Hide(); });
  button->PointerExitEvent.Subscribe(this, [this](const PointerEvent&) { Hide(); });
  button->DragEvent.Subscribe(this, [this, list](const PointerEvent& event) { OnDrag(list, event); });
  button->EndDragEvent.Subscribe(this, [this](const PointerEvent& event) { handOver_.End(event, 1); });
}

void SouvenirTooltipView::OnPress(Action setText) {
  // Reset here and not in `Hide`: once the tooltip has shown, the rest of that press must not
  // scroll, even after the tooltip has gone.
  ownsPress_ = false;
  handOver_ = {};
  // `longTapTime` is in seconds and the timer in milliseconds, so 0.3 becomes 300.
  holdTimer_ = FrameClock::Instance().After(longTapTime * 1000, [this, setText = std::move(setText)] {
    // The text comes first because the tooltip's size depends on it, and the parent is set before
    // the position, which is in `parentLayer` coordinates.
    Invoke(setText);
    isLongTap_ = ownsPress_ = true;
    SetParent(this, parentLayer);
    setVisible(true);
    FollowPointer();
  });
}

void SouvenirTooltipView::OnDrag(const Ref<ScrollView>& list, const PointerEvent& event) {
  if (ownsPress_ || !list) return;
  Hide();
  handOver_.Drag(list, event);
}

void SouvenirTooltipView::FollowPointer() {
  setPosition(CalcOffsetPosition(PointerEvent{.position = Pointer::Instance().Position()}.In(parentLayer)));
}

QPointF SouvenirTooltipView::CalcOffsetPosition(QPointF point) const {
  // With an offset of (10, 10), a layer 400 wide and a tooltip of 120 by 50, a finger at (350,
  // 200) gives x = min(360, 280) = 280 and y = 200 - 10 - 50 = 140.
  return {std::min(point.x() + tooltipOffset.x(), parentLayer->width() - width()),
          point.y() - tooltipOffset.y() - height()};
}

void SouvenirTooltipView::Hide() {
  holdTimer_.Release();
  isLongTap_ = false;
  setVisible(false);
}

}  // namespace korvel::checkin
