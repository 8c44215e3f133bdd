#pragma once

#include "platform/scene/ref.h"

namespace korvel::platform {

// Makes one of Qt Quick's own items ("Text", "TextInput") under `parent`. They have no public C++ class, so the
// controls that wrap them speak to them through their properties.
Item* MakeStockItem(const QByteArray& type, Item* parent);

}  // namespace korvel::platform
