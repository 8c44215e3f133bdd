#pragma once

#include <QPointF>
#include <vector>

namespace korvel::archive {

// Turns the fingers of each frame into the zoom viewer's gestures. A fresh one knows of no touch.
class TouchInfo {
 public:
  static constexpr qreal DragStartRadius = 20;
  // In seconds.
  static constexpr double LongTapTime = 0.5;
  static constexpr double DoubleTapTime = 0.3;

  // What one update has found.
  struct Frame {
    bool IsTouchTriger = false;
    bool IsReleaseTriger = false;
    // Reported once a second tap can no longer follow.
    bool IsTap = false;
    bool IsLongTap = false;
    bool IsDoubleTap = false;
    QPointF DragDelta;
    qreal ScaleRate = 1;
    QPointF ScaleCenter;
  };

  Frame UpdateTouchInfo(const std::vector<QPointF>& touches, double seconds);

  bool IsTouch() const { return touchCount_ > 0; }
  bool IsDrag() const { return isDrag_; }
  bool HasPendingTap() const { return tapAmount_ > 0; }

 private:
  void ReadPinch(const std::vector<QPointF>& touches, Frame& frame);
  void Release(double seconds, Frame& frame);
  QPointF Drag(QPointF position);

  size_t touchCount_ = 0;
  bool isDrag_ = false;
  QPointF position_;
  QPointF startPosition_;
  double startTime_ = 0;
  double doubleTapStartTime_ = 0;
  qreal touchesDistance_ = 0;
  int tapAmount_ = 0;
};

}  // namespace korvel::archive
