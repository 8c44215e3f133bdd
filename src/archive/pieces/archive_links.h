#pragma once

#include "platform/async/task.h"

namespace korvel::archive {

// Asks before it opens `url`, tagged, in the browser. An address that is not http or https gets an error instead. The
// question shows `name`, or else the address.
Task<> OfferOutsideLink(const QString& url, const QString& name = {});

}  // namespace korvel::archive
