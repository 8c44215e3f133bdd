#pragma once

#include "platform/scene/ref.h"

namespace korvel::platform {

// Sets the margin of an edge that the item's template has anchored.
void SetInset(const Ref<Item>& item, Qt::Edge edge, qreal inset);

}  // namespace korvel::platform
