#pragma once

#include "framework/base.h"
#include "platform/ui/animator.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework {

// The pull-to-refresh spinner; `ReloadSpinner` is its look. It is a line without height, above which the spinner hangs.
//
//   ChildScrollRect {
//       ReloadSpinner { id: reload; column: rows }
//       Column { id: rows; width: parent.width }
//   }
//
// A feed that makes room by itself puts it outside the list, without a target, and calls `SetupObjectYPosition`.
class ReloadObject : public ScrollCompanion {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Item, reloadObject)
  TEMPLATE_FIELD(Animator, reloadAnimator)
  // The list's column, in which room is made during a reload, and that column's top padding and spacing.
  TEMPLATE_OPTIONAL(Item, reloadTarget)
  TEMPLATE_VALUE(qreal, targetPadding, 0)
  TEMPLATE_VALUE(qreal, targetSpacing, 0)
  TEMPLATE_VALUE(QString, reloadStateStop, "Stop")
  TEMPLATE_VALUE(QString, reloadStatePlay, "Play")
  TEMPLATE_VALUE(qreal, reloadDistatnce, 200)
  // How far the spinner follows `SetupObjectYPosition`.
  TEMPLATE_VALUE(qreal, pullDistance, 120)
  // Between the spinner and the first row.
  TEMPLATE_VALUE(qreal, reloadObjectPosOffset, 0)

 public:
  using ScrollCompanion::ScrollCompanion;

  // The whole of pull-to-refresh: shows the pull, and when the list is let go far enough down, spins until `reload`
  // is over, however it ends.
  void ReloadOnPull(std::function<Task<>()> reload);

  // The same step by step. Call the first every frame.
  void UpdateReloadObject();
  bool CheckReload() const { return !isReload_ && -scrollRect->Offset().y() > ReloadDistatnce(); }
  void BeginReload();
  void EndReload();
  qreal ReloadDistatnce() const { return LockReload ? std::numeric_limits<float>::max() : reloadDistatnce; }

  // Take the spinner's room out of the column while that is cleared, and give it back.
  void DetachReloadObject();
  void AttachReloadObject();
  int ContentCount() const { return static_cast<int>(reloadTarget->childItems().size()); }

  // Follows a feed whose offset is `y`, or spins once `IsStop` is set.
  void SetupObjectYPosition(qreal y);
  void StopAnimation() { Play(reloadStateStop); }

  // While set, a pull shows nothing and reloads nothing.
  bool LockReload = false;
  bool IsStop = false;

 private:
  Task<> Reload(std::function<Task<>()> reload);
  void Show(qreal bottom, qreal opacity);
  void Play(const QString& state);

  bool isReload_ = false;
  // Stands in the column in the spinner's stead, so that clearing the column cannot destroy the spinner.
  Ref<Item> room_;
};

}  // namespace korvel::framework
