#pragma once

#include "framework/base.h"
#include "platform/async/task.h"

namespace korvel::api {

// Replaces the stored table of check-in spots unless it is the announced version, the MD5 of its archive. A failure
// throws a `HandledError` and leaves the old table in place.
Task<> DownloadLocationMaster(QString announcedVersion);

}  // namespace korvel::api
