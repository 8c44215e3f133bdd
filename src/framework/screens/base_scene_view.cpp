/*
 * Ties a view to the back-key stack, to the tap area over its header and to the size of its
 * parent. `LoadView` waits for the template first and only then listens to the parent, so that
 * `FillParent` runs while the view is being added and its size follows the parent from there on.
 */
#include "framework/screens/base_scene_view.h"

#include "app/shell.h"
#include "framework/screens/android_back_key.h"
#include "framework/screens/view_loader.h"
#include "framework/scroll/header_operation.h"

namespace korvel::framework {

void BaseSceneView::PushBackKey(const Ref<Button>& button, bool isKeep) {
  BackKeyStack().AddList(button, isKeep);
  // A repeated push reaches the stack again, since a press may have popped the button, but does
  // not subscribe a second removal.
  if (std::exchange(pushedBackKey_, button) == button) return;
  OnDestroyEvent.Subscribe(this, [button] { BackKeyStack().RemoveList(button); });
}

Task<> BaseSceneView::SetHeaderOperation() {
  // The flag is set before the first wait, so a call made while the template loads creates no
  // second area. Without a scroll view the flag stays unset, and a later call can still succeed.
  if (!headerContorollScrollRect || std::exchange(hasHeaderOperation_, true)) co_return;
  const auto headerTemplate = co_await LoadTemplate<HeaderOperation>();
  headerOperation =
      headerTemplate.Instantiate(headerContorollScrollRectParent ? headerContorollScrollRectParent : Ref<Item>(this));
  headerOperation->SetScrollRect(headerContorollScrollRect.As<ScrollView>());
  headerOperation->ResizeReactionArea(leftHeaderOperationAreaCorrect, rightHeaderOperationAreaCorrect);
  if (siblingCheckTransform) SetSiblingIndex(headerOperation, SiblingIndex(siblingCheckTransform));
  OnCreatedOperationHeader.Raise();
}

// Not by anchors, since entrances and page changes slide the view.
void BaseSceneView::FillParent() {
  Item* layer = parentItem();
  const auto fit = [this, layer] { setSize(layer->size()); };
  connect(layer, &Item::widthChanged, this, fit);
  connect(layer, &Item::heightChanged, this, fit);
  fit();
}

Task<Ref<BaseSceneView>> LoadView(QString address, Ref<Item> parent) {
  const auto viewTemplate = co_await LoadTemplate<BaseSceneView>(address);
  // Sized as soon as it has its parent, so that its nodes know their sizes when they hear of their creation.
  const auto sizing = QObject::connect(
      &*parent, &Item::childrenChanged, parent.Get(),
      [parent] {
        if (auto* view = qobject_cast<BaseSceneView*>(parent->childItems().last())) view->FillParent();
      },
      Qt::SingleShotConnection);
  // If instantiation throws before a child is added, the connection would otherwise linger and
  // resize some later child of the parent.
  const ScopeGuard disconnect([sizing] { QObject::disconnect(sizing); });
  const Ref<BaseSceneView> view = viewTemplate.Instantiate(parent);
  LayoutNow(view);
  co_return view;
}

}  // namespace korvel::framework
