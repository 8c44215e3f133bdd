/*
 * Wraps the platform's audio focus, vibrator and store review for the rest of the app. Audio focus
 * changes arrive through one subscription, which must be set up by Initialized before they can
 * pause the app's output.
 */
#include "framework/device/device_services.h"

#include "framework/device/log_utility.h"
#include "platform/device/system_services.h"

namespace korvel::framework {
namespace {

constexpr qint64 kShortVibrationMs = 30;
constexpr qint64 kLongVibrationMs = 500;

}  // namespace

void ExternalAudioService::Initialized() {
  // Only the first call subscribes; a second subscription would handle each focus change twice.
  if (std::exchange(initialized_, true)) return;
  AudioFocus::OnChanged().Subscribe(this, [this](int focus) {
    // The listener has to take in the new focus first, because the next line reads its result.
    focusListener_.onAudioFocusChange(focus);
    AudioFocus::OutputPaused().Set(!focusListener_.HasAudioFocus);
  });
}

void ExternalAudioService::MuteExternal() { AudioFocus::Request(); }

void VibrationUtility::ShortVibrate() {
  if (Vibrator::IsSupported()) Vibrate(kShortVibrationMs);
}

void VibrationUtility::LongVibrate() {
  if (Vibrator::IsSupported()) Vibrate(kLongVibrationMs);
}

void VibrationUtility::Vibrate(qint64 milliseconds) { Vibrator::Vibrate(milliseconds); }

Task<> ReviewClient::ReviewTheApp() {
  if (co_await StoreReview::RequestFlow()) {
    StoreReview::LaunchFlow();
  } else {
    LogUtility::Print(typeid(ReviewClient), "ReviewTheApp", "the store did not offer a review flow");
  }
}

}  // namespace korvel::framework
