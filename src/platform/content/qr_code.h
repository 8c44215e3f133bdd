#pragma once

#include <QImage>
#include <QString>

#include "platform/base.h"

namespace korvel::platform {

// Black on white, filling the square without a quiet zone: show it in a white frame. Null when `text` is empty or too
// long for a QR code.
QImage MakeQrCode(const QString& text, int pixels = 512);

}  // namespace korvel::platform
