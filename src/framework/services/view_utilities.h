#pragma once

#include "framework/base.h"
#include "platform/scene/insets.h"
#include "platform/ui/button.h"

namespace korvel::framework {

namespace MyRectTransformUtility {

// Whether any of the item's rectangle lies within the window.
bool IsVisibleOfCamera(const Ref<Item>& target);
// A point of the window, in pixels, as a point of `target`.
inline QPointF ScreenPointToLocalPointInRectangle(const Ref<Item>& target, QPointF tapPosition) {
  return target->mapFromScene(tapPosition);
}

// The margins of an item that its template has anchored.
inline void SetLeft(const Ref<Item>& item, qreal left) { SetInset(item, Qt::LeftEdge, left); }
inline void SetRight(const Ref<Item>& item, qreal right) { SetInset(item, Qt::RightEdge, right); }
inline void SetTop(const Ref<Item>& item, qreal top) { SetInset(item, Qt::TopEdge, top); }
inline void SetBottom(const Ref<Item>& item, qreal bottom) { SetInset(item, Qt::BottomEdge, bottom); }

}  // namespace MyRectTransformUtility

namespace TransformUtility {

// From the last child to the first, at the end of the frame.
void DestroyAllChildren(const Ref<Item>& parent, const std::vector<Ref<Item>>& ignoreChildren = {});

}  // namespace TransformUtility

namespace EventUtility {

// Clicks a button that the template may have left out.
inline void SafelyInvoke(const Ref<Button>& button) {
  if (button) button->Click();
}

}  // namespace EventUtility

}  // namespace korvel::framework
