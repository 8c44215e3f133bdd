/*
 * Shows one tab as a row and turns presses on its handle into a drag. The row only follows the
 * finger and raises events; placing the other rows is left to the subscribers. Dragging and
 * gliding both set the row's centre, so a drag first ends any glide.
 */
#include "home/tabs/tab_list_item.h"

#include "framework/device/device_services.h"
#include "framework/screens/button_utility.h"
#include "framework/services/string_utility.h"
#include "platform/ui/easing.h"

namespace korvel::home {

void NewsCategoryTabListItem::Initialized() {
  for (const auto& button : {buttonEditTab, buttonSearchWordTab}) {
    RegisterClickListener(button, [this] { OnClickedButtonEvent.Raise(tabId_); });
  }
  InitDragControls();
}

void NewsCategoryTabListItem::SetUpView(const NewsCategoryCustomTabData& tab) {
  tabId_ = tab.tab_id;
  // A tab without tags is taken for one made from a search word.
  buttonEditTab->setVisible(!tab.tags.empty());
  buttonSearchWordTab->setVisible(tab.tags.empty());
  text->SetText(tab.name);
  searchWordText->SetText(StringExtensions::TruncateToCategoryName(tab.name, true));
}

void NewsCategoryTabListItem::GlideTo(qreal center, double ms) {
  glide_.Renew();
  Tween(glide_, CenterY(), center, ms, Ease::Linear, [this](qreal now) { SetCenterY(now); });
}

void NewsCategoryTabListItem::InitDragControls() {
  buttonSortThumb->PointerDownEvent.Subscribe(this, [this](const PointerEvent&) {
    // A press that comes as a second touch starts no drag.
    if (Pointer::Instance().TouchCount() >= 2) return;
    touchStatus_ = TouchStatus::Touching;
    glide_.Renew();
    OnBeginDragEvent.Raise();
    setScale(dragButtonScale);
    VibrationUtility::ShortVibrate();
  });
  buttonSortThumb->DragEvent.Subscribe(this, [this](const PointerEvent& event) {
    if (touchStatus_ != TouchStatus::Touching) return;
    // Measured in the parent, because the row itself moves with the finger.
    SetCenterY(event.In(parentItem()).y());
    OnDragEvent.Raise();
  });
  buttonSortThumb->PointerUpEvent.Subscribe(this, [this](const PointerEvent&) {
    if (touchStatus_ != TouchStatus::Touching) return;
    touchStatus_ = TouchStatus::Finished;
    setScale(1);
    OnEndDragEvent.Raise();
  });
}

}  // namespace korvel::home
