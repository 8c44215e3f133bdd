#pragma once

#include "framework/screens/singleton.h"
#include "platform/async/event.h"
#include "platform/text/date_time.h"

namespace korvel::framework {

// A clock for ISO 8601 time stamps, with texts for the time left and the time since. It stands until it is set.
class AppDateTime : public Pinned, public TaggedSceneSingleton<AppDateTime> {
 public:
  static constexpr auto DateTimeFormat = "yyyy-MM-ddTHH:mm:sszzz";

  // A text in another form makes the clock invalid.
  void SetDateTime(const QString& dateTimeText);
  bool IsValid() const { return ticks_.has_value(); }
  // The first moves in whole minutes, the second with every frame.
  DateTime NowDateTime() const { return nowDateTime_; }
  DateTime NowDateTimeS() const { return nowDateTime_.AddSeconds(timeCounter_); }

  // The earliest moment, and an error in the log, for a text in another form.
  static DateTime CreateDateTime(const QString& dateTime);

  bool CheckLateness(const QString& date) const { return CreateDateTime(date) < NowDateTime(); }
  bool CheckLatenessS(const QString& date) const { return CreateDateTime(date) < NowDateTimeS(); }
  // A token counts as late from five minutes before it expires.
  bool CheckTokenLateness(const QString& date) const { return CreateDateTime(date).AddMinutes(-5) < NowDateTime(); }

  QString GetNowTimeFormattedText(const QString& format) const;
  static QString GetFormattedText(DateTime date, const QString& format) { return date.ToString(format); }
  static QString GetFormattedText(const QString& date, const QString& format) {
    return CreateDateTime(date).ToString(format);
  }

  // "あと3日"; empty while the clock is invalid.
  QString GetRemainingText(DateTime date) const;
  QString GetRemainingText(const QString& date) const { return GetRemainingText(CreateDateTime(date)); }
  // "5分前", by the device's clock.
  static QString GetSpanText(DateTime date);

 private:
  void Tick();

  DateTime nowDateTime_;
  double timeCounter_ = 0;
  std::optional<Lifetime> ticks_;
};

}  // namespace korvel::framework
