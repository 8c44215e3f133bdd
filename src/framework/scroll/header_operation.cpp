/*
 * Scrolls a list to its top over several frames when the header is tapped. `isToTop_` lets one
 * climb run at a time, and `OnReturnTop` is raised on each tap without waiting for the climb to
 * finish.
 */
#include "framework/scroll/header_operation.h"

#include "framework/screens/button_utility.h"

namespace korvel::framework {

void HeaderOperation::SetScrollRect(const Ref<ScrollView>& scrollRect) {
  ChangeScrollRect(scrollRect);
  // Registering adds a handler, so without this a second call would make one tap count twice.
  tap_.Cancel();
  tap_ = RegisterClickListener(reactionArea, this, &HeaderOperation::VerticalScrollToTop);
}

void HeaderOperation::VerticalScrollToTop() {
  if (scrollRect_ && !isToTop_) ClimbToTop();
  OnReturnTop.Raise();
}

void HeaderOperation::ResizeReactionArea(qreal correctLeft, qreal correctRight) {
  leftRoom = correctLeft;
  rightRoom = correctRight;
}

Task<> HeaderOperation::ClimbToTop() {
  const ScopeGuard climbing = RaiseFlag(isToTop_);
  const ScopeGuard motion = FrameClock::Instance().BeginMotion();
  // Counted here, since a list that fits its viewport never reads 1.
  for (qreal position = scrollRect_->VerticalNormalizedPosition(); position != 1;) {
    co_await NextFrame();
    // At a factor of 8, a frame of 0.02 seconds adds 0.16, so a climb from 0 takes 7 frames. The
    // cap makes the last step land on exactly 1, which the loop's test needs.
    position = std::min(position + FrameClock::Instance().DeltaSeconds() * scrollAccFactor, 1.0);
    scrollRect_->SetVerticalNormalizedPosition(position);
  }
}

}  // namespace korvel::framework
