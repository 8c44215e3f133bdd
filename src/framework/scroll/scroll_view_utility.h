#pragma once

#include "framework/base.h"
#include "platform/ui/scroll_view.h"

namespace korvel::framework::ScrollViewUtility {

void ScrollToTop(const Ref<ScrollView>& scrollRect);

// Scrolls at once, as far as the content allows, until `target` (any item in the content) lies at the viewport's top
// (`align` 1) or bottom (0), and gives the new normalised position. Content that fits stays as it is, and gives 0.
qreal ScrollToObject(const Ref<ScrollView>& scrollRect, const Ref<Item>& target, qreal align);
qreal ScrollToChildTop(const Ref<ScrollView>& scrollRect, const Ref<Item>& target);
qreal ScrollToChildCenter(const Ref<ScrollView>& scrollRect, const Ref<Item>& target);
qreal ScrollToChildBottom(const Ref<ScrollView>& scrollRect, const Ref<Item>& target);
// Where `ScrollToObject` would go.
qreal PositionOfObject(const Ref<ScrollView>& scrollRect, const Ref<Item>& target, qreal align);

// The item's bottom edge in its parent.
qreal GetPosY(const Ref<Item>& transform);

// Whether the view scales its own flings. False for a missing one.
bool CheckControlVelocityComponent(const Ref<ScrollView>& scrollRect);

}  // namespace korvel::framework::ScrollViewUtility
