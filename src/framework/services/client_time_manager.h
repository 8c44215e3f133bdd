#pragma once

#include "framework/screens/singleton.h"
#include "platform/async/lifetime.h"
#include "platform/text/date_time.h"

namespace korvel::framework {

// The server's clock, by which the app judges dates: set by every answer, and counted on between them.
class ClientTimeManager : public Pinned, public TaggedSceneSingleton<ClientTimeManager> {
 public:
  ClientTimeManager() { Initialize(); }

  // Goes back to the device's time, until the next answer.
  void Initialize();
  // A text that is no date changes nothing.
  void SetupTime(const QString& time);
  DateTime NowTime() const;

  // Whether `time` has passed, or is still to come. Both hold for a text that is no date, so that a period with such a
  // bound counts as open.
  bool IsBehindCurrentTime(const QString& time, bool inclusive) const;
  bool IsAheadCurrentTime(const QString& time, bool inclusive) const;

 private:
  void Set(DateTime now);

  DateTime dateTime_;
  double setAtMs_ = 0;
};

inline DateTime ServerNow() { return ClientTimeManager::Ensure().NowTime(); }

}  // namespace korvel::framework
