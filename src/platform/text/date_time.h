#pragma once

#include <QDate>
#include <QString>
#include <compare>
#include <iosfwd>
#include <optional>

#include "platform/base.h"

namespace korvel::platform {

// The difference of two moments. The totals have fractions; cast one to `int` for its whole part.
struct TimeSpan {
  qint64 milliseconds = 0;

  double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalSeconds() / 3600; }
  double TotalDays() const { return TotalSeconds() / 86400; }

  // The components of "2 days, 3 hours, 4 minutes and 5 seconds".
  int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
  int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
  int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

  auto operator<=>(const TimeSpan&) const = default;
};

// What a calendar and a clock show in Japan, whatever the host's zone and daylight saving. Always valid; the default
// is the earliest moment, 0001/01/01 00:00:00.
//
// Patterns: yyyy yy, MM M, dd d, ddd (月) dddd (月曜日), HH H, hh h, mm m, ss s, fff (milliseconds), zzz (+09:00).
// Anything else stands for itself, as does whatever is in 'quotes' or follows a backslash.
class DateTime {
 public:
  static constexpr auto kDatePattern = "yyyy/MM/dd";
  // The one form in which moments are stored and sent.
  static constexpr auto kFullPattern = "yyyy/MM/dd HH:mm:ss";

  DateTime() = default;
  // Throws `Error` when there is no such moment.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  // Reads "2025/6/2", "2025-06-02 9:05", "2025.06.02", "2025年6月2日 12:00:00", "2025-06-02T12:00:00.5+09:00" and the
  // like. A moment that names another offset is converted.
  static std::optional<DateTime> Parse(const QString& text);
  // Reads only what `ToString(pattern)` could have written.
  static std::optional<DateTime> ParseExact(const QString& text, const QString& pattern);

  static DateTime FromUnixSeconds(qint64 seconds);
  static DateTime FromUnixMilliseconds(qint64 milliseconds);
  qint64 ToUnixSeconds() const;
  qint64 ToUnixMilliseconds() const;

  QString ToString(const QString& pattern = kFullPattern) const;

  int Year() const { return Calendar().year(); }
  int Month() const { return Calendar().month(); }
  int Day() const { return Calendar().day(); }
  int Hour() const { return TimeOfDay().Hours(); }
  int Minute() const { return TimeOfDay().Minutes(); }
  int Second() const { return TimeOfDay().Seconds(); }
  // 0 is Sunday, 6 Saturday.
  int DayOfWeek() const { return Calendar().dayOfWeek() % 7; }
  int DaysInMonth() const { return Calendar().daysInMonth(); }
  TimeSpan TimeOfDay() const;
  // Midnight at the start of this day.
  DateTime Date() const { return *this - TimeOfDay(); }

  // Results stay within the years 1 to 9999. A day that the new month lacks becomes its last.
  [[nodiscard]] DateTime AddMilliseconds(double count) const;
  [[nodiscard]] DateTime AddSeconds(double count) const { return AddMilliseconds(count * 1000); }
  [[nodiscard]] DateTime AddMinutes(double count) const { return AddSeconds(count * 60); }
  [[nodiscard]] DateTime AddHours(double count) const { return AddSeconds(count * 3600); }
  [[nodiscard]] DateTime AddDays(double count) const { return AddSeconds(count * 86400); }
  [[nodiscard]] DateTime AddMonths(int count) const;
  [[nodiscard]] DateTime AddYears(int count) const { return AddMonths(count * 12); }

  DateTime operator+(TimeSpan span) const { return AddMilliseconds(static_cast<double>(span.milliseconds)); }
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.milliseconds}; }
  TimeSpan operator-(DateTime other) const { return {milliseconds_ - other.milliseconds_}; }
  auto operator<=>(const DateTime&) const = default;

 private:
  QDate Calendar() const;

  qint64 milliseconds_ = 0;
};

std::ostream& operator<<(std::ostream& stream, const DateTime& moment);

// `text`, read leniently, in another pattern; empty when it is no date.
QString ReformatDate(const QString& text, const QString& pattern);

}  // namespace korvel::platform
