/*
 * Finds taps, drags and pinches by comparing each update's touches with the state kept from the
 * one before. UpdateTouchInfo must also be called while no finger is down, because a single tap is
 * reported only after the double-tap time has run out.
 */
#include "archive/detail/touch_info.h"

#include <QLineF>

namespace korvel::archive {
namespace {

// Keeps the divisor in ReadPinch from being tiny: fingers going from 2 to 40 apart scale by 4, not
// 20. It also leaves a distance of 0 to mean fewer than two fingers.
constexpr qreal kLeastPinchDistance = 10;

QPointF Middle(const std::vector<QPointF>& touches) {
  if (touches.empty()) return {};
  return touches.size() == 1 ? touches[0] : (touches[0] + touches[1]) / 2;
}

}  // namespace

TouchInfo::Frame TouchInfo::UpdateTouchInfo(const std::vector<QPointF>& touches, double seconds) {
  Frame frame;
  const QPointF position = Middle(touches);
  ReadPinch(touches, frame);

  const size_t countBefore = std::exchange(touchCount_, touches.size());
  // A finger that lands or lifts makes the middle jump; starting anew keeps that jump from
  // counting as a drag.
  if (touchCount_ != countBefore) startPosition_ = position;
  if (countBefore == 0 && IsTouch()) {
    frame.IsTouchTriger = true;
    startTime_ = seconds;
    if (tapAmount_ == 0) doubleTapStartTime_ = seconds;
  } else if (countBefore > 0 && !IsTouch()) {
    Release(seconds, frame);
  } else if (IsTouch() && touchCount_ == countBefore) {
    frame.DragDelta = Drag(position);
  }

  // A tap begun at 1.0 and released at 1.1 is reported by the first update from 1.3 on.
  if (tapAmount_ > 0 && seconds - doubleTapStartTime_ >= DoubleTapTime) {
    tapAmount_ = 0;
    frame.IsTap = true;
  }
  position_ = position;
  return frame;
}

void TouchInfo::ReadPinch(const std::vector<QPointF>& touches, Frame& frame) {
  const qreal distance =
      touches.size() < 2 ? 0 : std::max(QLineF(touches[0], touches[1]).length(), kLeastPinchDistance);
  const qreal before = std::exchange(touchesDistance_, distance);
  if (before == 0 || distance == 0) return;
  frame.ScaleRate = distance / before;
  frame.ScaleCenter = Middle(touches);
}

void TouchInfo::Release(double seconds, Frame& frame) {
  frame.IsReleaseTriger = true;
  // The end of a drag is no tap.
  if (std::exchange(isDrag_, false)) return;
  frame.IsLongTap = seconds - startTime_ >= LongTapTime;
  if (!frame.IsLongTap) ++tapAmount_;
  frame.IsDoubleTap = tapAmount_ >= 2 && seconds - doubleTapStartTime_ < DoubleTapTime;
  if (frame.IsDoubleTap) tapAmount_ = 0;
}

QPointF TouchInfo::Drag(QPointF position) {
  if (isDrag_) return position - position_;
  isDrag_ = QLineF(startPosition_, position).length() > DragStartRadius;
  // The first delta covers the whole way from the start, so the picture catches up with the
  // finger.
  return isDrag_ ? position - startPosition_ : QPointF();
}

}  // namespace korvel::archive
