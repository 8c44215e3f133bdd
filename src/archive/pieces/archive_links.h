#pragma once

#include "platform/async/task.h"

namespace korvel::archive {

// Asks before it opens `url`, tagged, in the browser; `onOpen` gets the tagged address on yes, just before it opens.
// An address that is not http or https gets an error instead. The question shows `name`, or else the tagged address.
Task<> OfferOutsideLink(QString url, QString name = {}, std::function<void(const QString&)> onOpen = {});

}  // namespace korvel::archive
