#pragma once

#include <algorithm>

#include "framework/base.h"

namespace korvel::framework {

// How full a bar is, from 0 to 1. A server may send a total of 0: the bar then shows `withoutTotal`.
inline double Progress(double done, double total, double withoutTotal = 0) {
  return total > 0 ? std::clamp(done / total, 0.0, 1.0) : withoutTotal;
}

}  // namespace korvel::framework
