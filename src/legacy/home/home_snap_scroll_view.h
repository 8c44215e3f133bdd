#pragma once

#include "framework/scroll/snap_scroll_views.h"

namespace korvel::legacy {

// A pager that goes by distance alone: a flick turns no page, and a long drag turns several. A page counts once the
// drag has covered the share `scrollableDistance` of it.
class HomeSnapScrollView : public BaseSnapScrollView {
  Q_OBJECT
  QML_ELEMENT

 public:
  using BaseSnapScrollView::BaseSnapScrollView;

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

 protected:
  void TurnPage(int direction) override;

 private:
  // Another scroll view lay under the finger when the drag began.
  bool isParent_ = false;
};

}  // namespace korvel::legacy
