#pragma once

#include "framework/base.h"
#include "platform/ui/scroll_view.h"

namespace korvel::home {

// A header that leaves as its list scrolls down, and returns as it scrolls up. `HomeHeader` is its look.
class SlidingHeader : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ScrollView, scrollRect)
  // How far it has slid out, up to its height.
  VIEW_STATE(qreal, shift, 0)

 public:
  using Node::Node;

  void ShowInFull() { shift = 0; }

 protected:
  void OnCreated() override { scrollRect->OnScrolled.Subscribe(this, &SlidingHeader::Follow); }

 private:
  // The bounce at either end does not count as scrolling.
  void Follow() {
    const qreal position = std::clamp(scrollRect->Offset().y(), 0.0, scrollRect->MaxOffset().y());
    const qreal movement = position - std::exchange(lastPosition_, position);
    shift = std::clamp(shift + movement, 0.0, height());
  }

  qreal lastPosition_ = 0;
};

}  // namespace korvel::home
