#include "platform/web/web_engine.h"

namespace korvel::platform {

void PrepareWebEngine() {}

}  // namespace korvel::platform
