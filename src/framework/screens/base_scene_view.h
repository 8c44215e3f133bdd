#pragma once

#include "framework/screens/button_utility.h"
#include "platform/scene/node.h"

namespace korvel::framework {

class HeaderOperation;

enum class ChangeSceneAnimationTypes { None, FadeAndLeftSlideIn, LeftSlideIn, FadeIn };

// A self-contained part of a view, which the screen starts and ends together with itself.
class IElement {
 public:
  virtual ~IElement() = default;
  virtual void Initialized(Observed<bool>& shareGate) = 0;
  virtual void Destroy() = 0;
};

// The root of a screen's or dialog's template. It is kept as large as the layer that it is opened on, so the template
// sets neither its size nor its anchors.
//
// A screen or a dialog is a surface: it stands in the user's sight from when it is shown, and its taps wait for that.
class BaseSceneView : public Node {
  Q_OBJECT
  QML_ELEMENT
  // Clicked by the back key for as long as the view lives.
  TEMPLATE_OPTIONAL(Button, backKeyButton)
  // The scroll view that a tap on the header returns to its top. The tap area is made under the given parent (else the
  // view), just before the given sibling (else last), and is narrowed by the two corrections.
  TEMPLATE_OPTIONAL(QQuickItem, headerContorollScrollRect)
  TEMPLATE_OPTIONAL(QQuickItem, headerContorollScrollRectParent)
  TEMPLATE_OPTIONAL(QQuickItem, siblingCheckTransform)
  TEMPLATE_VALUE(qreal, leftHeaderOperationAreaCorrect, 0)
  TEMPLATE_VALUE(qreal, rightHeaderOperationAreaCorrect, 0)

 public:
  explicit BaseSceneView(QQuickItem* parent = nullptr) : Node(parent) { StandsInSight(); }

  virtual ChangeSceneAnimationTypes SceneIntroductionAnimationType() const { return ChangeSceneAnimationTypes::None; }
  // Wires the view. A dialog's runs before its presenter's `Initialized`, a screen's after it. An override need not
  // call this one.
  virtual void Initialized() {}

  // Puts `button` on the back-key stack, and takes it off when this view is destroyed.
  void PushBackKey(const Ref<Button>& button, bool isKeep = false);
  // The button last given to `PushBackKey`.
  Ref<Button> PushedBackKey() const { return pushedBackKey_; }

  // Makes `headerOperation`, once. Opening a screen or a dialog does this.
  Task<> SetHeaderOperation();
  // Follows the size of the parent item from now on.
  void FillParent();

  std::vector<std::shared_ptr<IElement>> ActionElements;
  Ref<HeaderOperation> headerOperation;
  Event<> OnCreatedOperationHeader;

 private:
  Ref<Button> pushedBackKey_;
  bool hasHeaderOperation_ = false;
};

}  // namespace korvel::framework
