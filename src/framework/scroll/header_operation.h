#pragma once

#include "framework/base.h"
#include "platform/ui/button.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework {

// The invisible tap area over a screen's header that takes its list back to the top.
class HeaderOperation : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, reactionArea)
  // In normalised positions per second.
  TEMPLATE_VALUE(qreal, scrollAccFactor, 8)
  VIEW_STATE(qreal, leftRoom, 0)
  VIEW_STATE(qreal, rightRoom, 0)

 public:
  using Node::Node;

  // Also lets the area answer taps.
  void SetScrollRect(const Ref<ScrollView>& scrollRect);
  void ChangeScrollRect(const Ref<ScrollView>& scrollRect) { scrollRect_ = scrollRect; }
  void VerticalScrollToTop();
  // Leaves room for the buttons at either end of the header.
  void ResizeReactionArea(qreal correctLeft, qreal correctRight);

  Event<> OnReturnTop;

 private:
  Task<> ClimbToTop();

  Ref<ScrollView> scrollRect_;
  Subscription tap_;
  bool isToTop_ = false;
};

}  // namespace korvel::framework
