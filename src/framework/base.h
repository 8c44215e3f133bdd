#pragma once

#include "platform/base.h"

// The shell's names, like the platform's, are used unqualified by every feature.
namespace korvel {
namespace api {}
namespace app {}
namespace framework {}
using namespace api;
using namespace app;
using namespace framework;
}  // namespace korvel
