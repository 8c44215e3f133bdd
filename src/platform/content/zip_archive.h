#pragma once

#include <QByteArray>

#include "platform/base.h"

namespace korvel::platform {

// The content of the archive's first entry. Throws a `HandledError` when the archive is damaged or empty, or when the
// entry inflates to more than `largestBytes`.
QByteArray ReadFirstZipEntry(const QByteArray& archive, qsizetype largestBytes);

}  // namespace korvel::platform
