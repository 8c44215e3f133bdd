#pragma once

#include "api/records/category_tabs.h"
#include "framework/scroll/dynamic_scroll_rect.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace korvel::home {

// One of the user's tabs in their list: a tap edits it, and its handle drags it up and down.
class NewsCategoryTabListItem : public DynamicScrollItem {
  Q_OBJECT
  QML_ELEMENT
  // What a tab of tags shows, and what a tab made from a search word shows.
  TEMPLATE_FIELD(DefaultButton, buttonEditTab)
  TEMPLATE_FIELD(Label, text)
  TEMPLATE_FIELD(DefaultButton, buttonSearchWordTab)
  TEMPLATE_FIELD(Label, searchWordText)
  TEMPLATE_FIELD(DefaultButton, buttonSortThumb)
  TEMPLATE_VALUE(qreal, dragButtonScale, 1.1)

 public:
  using DynamicScrollItem::DynamicScrollItem;

  void Initialized() override;
  void SetUpView(const NewsCategoryCustomTabData& tab);
  int TabId() const { return tabId_; }

  qreal CenterY() const { return y() + height() / 2; }
  void SetCenterY(qreal center) { setY(center - height() / 2); }
  // Goes on from where the row is, even if it is still gliding.
  void GlideTo(qreal center, double ms);

  // With the tab's id.
  Event<int> OnClickedButtonEvent;
  // The handle was pressed, moved and released. A press alone counts as a drag.
  Event<> OnBeginDragEvent;
  Event<> OnDragEvent;
  Event<> OnEndDragEvent;

 private:
  enum class TouchStatus { NotTouch, Touching, Finished };

  void InitDragControls();

  int tabId_ = 0;
  TouchStatus touchStatus_ = TouchStatus::NotTouch;
  Lifetime glide_;
};

}  // namespace korvel::home
