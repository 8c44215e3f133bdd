#pragma once

#include "framework/scroll/snap_scroll_views.h"

namespace korvel::checkin {

// A vertical list that is a page of a pager. A drag that starts sideways moves the pager, and turns its page only when
// it has gone far enough, however fast it was.
class ToolLinksMultiScroller : public ScrollView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, parentScrollRect)
  TEMPLATE_VALUE(qreal, minimumScrollThreshold, 100)

 public:
  using ScrollView::ScrollView;

  void OnInitializePotentialDrag(const PointerEvent& event) override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  bool routeToParent_ = false;
};

// Moves `steps` pages on, as far as there are any, and raises the pager's event even if that is none.
void TurnPages(const Ref<BaseSnapScrollView>& pager, int steps);

}  // namespace korvel::checkin
