/*
 * Holds a moment together with the frame clock's reading when it was set, and derives the present
 * from the two. The device's clock is read only on initializing.
 */
#include "framework/services/client_time_manager.h"

#include "platform/async/frame_clock.h"
#include "platform/device/wall_clock.h"

namespace korvel::framework {

void ClientTimeManager::Initialize() { Set(WallClock::Now()); }

void ClientTimeManager::SetupTime(const QString& time) {
  if (const auto moment = DateTime::Parse(time)) Set(*moment);
}

DateTime ClientTimeManager::NowTime() const {
  // Set at a reading of 1000 and asked at 4500, the clock stands 3.5 seconds after the stored
  // moment.
  return dateTime_.AddMilliseconds(FrameClock::Instance().NowMs() - setAtMs_);
}

bool ClientTimeManager::IsBehindCurrentTime(const QString& time, bool inclusive) const {
  const auto moment = DateTime::Parse(time);
  // `inclusive` matters only when the two moments are equal.
  return !moment || (inclusive ? *moment <= NowTime() : *moment < NowTime());
}

bool ClientTimeManager::IsAheadCurrentTime(const QString& time, bool inclusive) const {
  const auto moment = DateTime::Parse(time);
  return !moment || (inclusive ? *moment >= NowTime() : *moment > NowTime());
}

void ClientTimeManager::Set(DateTime now) {
  dateTime_ = now;
  setAtMs_ = FrameClock::Instance().NowMs();
}

}  // namespace korvel::framework
