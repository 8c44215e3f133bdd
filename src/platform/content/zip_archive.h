#pragma once

#include <QByteArray>

#include "platform/base.h"

namespace korvel::platform {

// The content of the archive's first entry. Throws a `HandledError` when the archive is damaged, empty or oversized.
QByteArray ReadFirstZipEntry(const QByteArray& archive);

}  // namespace korvel::platform
