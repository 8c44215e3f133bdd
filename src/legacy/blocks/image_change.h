#pragma once

#include "framework/base.h"
#include "platform/ui/picture.h"

namespace korvel::legacy {

// Gives each class of views its own time for the fade from one picture to the next.
template <class View>
struct ImageChangeAnimation {
  // In seconds.
  static inline qreal AnimationTime = 0.3;

  static void SetImageChangeAnimationTime(qreal seconds) { AnimationTime = seconds; }
  static void AnimateChanges(const Ref<Picture>& picture) { picture->crossFadeMs = AnimationTime * 1000; }
};

}  // namespace korvel::legacy
