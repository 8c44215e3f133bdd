/*
 * Shows a spinner while a list is pulled down, and keeps it in view while a reload runs. Scrolling
 * drives `UpdateReloadObject`; letting go far enough down starts `Reload`, which brackets the
 * awaited task with `BeginReload` and `EndReload`. `isReload_` keeps the pull from touching the
 * spinner in between.
 */
#include "framework/scroll/reload_object.h"

namespace korvel::framework {

void ReloadObject::ReloadOnPull(std::function<Task<>()> reload) {
  scrollRect->OnScrolled.Subscribe(this, &ReloadObject::UpdateReloadObject);
  scrollRect->EndDragEvent.Subscribe(this, [this, reload = std::move(reload)](const PointerEvent&) {
    if (CheckReload()) Reload(reload);
  });
}

Task<> ReloadObject::Reload(std::function<Task<>()> reload) {
  BeginReload();
  // The guard ends the reload also when the task throws, and its reference keeps this object for
  // that call.
  const ScopeGuard end([self = Ref(this)] { self->EndReload(); });
  co_await reload();
}

void ReloadObject::UpdateReloadObject() {
  if (isReload_) return;
  // The offset is negative during a pull: at -50, with a distance of 200, the spinner is a quarter
  // opaque.
  const qreal pull = -scrollRect->Offset().y();
  if (LockReload || pull <= 0) {
    reloadObject->setVisible(false);
    return;
  }
  Show(targetPadding - targetSpacing - reloadObjectPosOffset, std::min(pull / reloadDistatnce, 1.0));
  Play(reloadStateStop);
}

void ReloadObject::BeginReload() {
  if (std::exchange(isReload_, true)) return;
  AttachReloadObject();
  // The room pushes the rows down; taking it out of the pull keeps them where the finger left them.
  const QPointF offset = scrollRect->Offset();
  const qreal room = reloadObject->height() + reloadObjectPosOffset + targetSpacing;
  // With a room of 60 in all, an offset of -250 becomes -190; the cap at 0 keeps the first rows
  // from being scrolled away.
  if (offset.y() < 0) scrollRect->SetOffset({offset.x(), std::min(offset.y() + room, 0.0)});
  Show(targetPadding + reloadObject->height(), 1);
  Play(reloadStatePlay);
}

void ReloadObject::EndReload() {
  isReload_ = false;
  DetachReloadObject();
  reloadObject->setVisible(false);
}

void ReloadObject::DetachReloadObject() {
  if (!room_) return;
  room_->setParentItem(nullptr);
  Destroy(std::exchange(room_, nullptr));
}

void ReloadObject::AttachReloadObject() {
  // A room that is being destroyed along with the column's other children counts as gone, so a new
  // one can take its place.
  if (!isReload_ || !reloadTarget || (room_ && !IsDying(room_))) return;
  room_ = new Item(reloadTarget.Get());
  room_->setSize({1, reloadObject->height() + reloadObjectPosOffset});
  SetSiblingIndex(room_, 0);
}

void ReloadObject::SetupObjectYPosition(qreal y) {
  if (IsStop) {
    Play(reloadStatePlay);
    return;
  }
  // With a `pullDistance` of 120, a `y` of -60 puts the spinner's lower edge at 60, half opaque; a
  // `y` of 0 or more hides it.
  const qreal pull = std::clamp(-y, 0.0, pullDistance);
  Show(pull, pull / pullDistance);
}

void ReloadObject::Show(qreal bottom, qreal opacity) {
  reloadObject->setY(bottom - reloadObject->height());
  reloadObject->setOpacity(opacity);
  reloadObject->setVisible(opacity > 0);
}

void ReloadObject::Play(const QString& state) {
  // Callers repeat this as the list scrolls, so a state that is already current is not started
  // again.
  if (reloadAnimator->current.Get() != state) reloadAnimator->Play(state);
}

}  // namespace korvel::framework
