#pragma once

#include "platform/text/date_time.h"

namespace korvel::platform {

// The phone's date and time. It runs with the host's clock, or with the frame clock when that is stepped.
struct WallClock {
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }
  // The clock runs on from `now`.
  static void Set(DateTime now);
};

}  // namespace korvel::platform
