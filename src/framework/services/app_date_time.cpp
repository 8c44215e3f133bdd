/*
 * Keeps a clock that is set from a text and moved on by a tick in each frame, and words dates
 * against it. The lifetime that carries the ticks doubles as the validity flag. Tick gathers frame
 * time in seconds and carries it into the clock by whole minutes. The span text stands apart, as
 * it measures from the device's clock.
 */
#include "framework/services/app_date_time.h"

#include <cmath>

#include "platform/async/waits.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"

namespace korvel::framework {

void AppDateTime::SetDateTime(const QString& dateTimeText) {
  // Dropped before the parse, so that a text that fails leaves the clock invalid even if it ran
  // before.
  ticks_.reset();
  const auto moment = DateTime::ParseExact(dateTimeText, DateTimeFormat);
  if (!moment) return;
  nowDateTime_ = *moment;
  timeCounter_ = 0;
  EveryFrame(ticks_.emplace(), [this] { Tick(); });
}

DateTime AppDateTime::CreateDateTime(const QString& dateTime) {
  const auto moment = DateTime::ParseExact(dateTime, DateTimeFormat);
  if (!moment) qCritical().noquote() << Format("{0}:フォーマットがちがいます。({1})", dateTime, DateTimeFormat);
  return moment.value_or(DateTime());
}

QString AppDateTime::GetNowTimeFormattedText(const QString& format) const {
  return IsValid() ? nowDateTime_.ToString(format) : QString();
}

QString AppDateTime::GetRemainingText(DateTime date) const {
  if (!IsValid()) return {};
  if (date <= nowDateTime_) return GetText("CommonTimeOver");
  const TimeSpan left = date - nowDateTime_;
  if (left.Days() > 364) return GetText("CommonTimeOverOneYear");
  if (left.Days() > 0) return GetText("CommonTimeOverDayLeft", left.Days());
  if (left.Hours() > 0) return GetText("CommonTimeOverHourLeft", left.Hours());
  // Days and hours are ruled out by now, so 4 minutes 59 seconds gives 4 and the fixed text, while
  // 5 minutes gives the count.
  return left.Minutes() < 5 ? "もうすぐ終了" : GetText("CommonTimeOverMinuteLeft", left.Minutes());
}

QString AppDateTime::GetSpanText(DateTime date) {
  // A date ahead of the device's clock gives a negative span, which fails each test below and ends
  // at the text for less than a minute.
  const TimeSpan since = WallClock::Now() - date;
  if (since.Days() > 0) return date.ToString(GetText("Common-TimeSpan-OverThanDay-DateFormat"));
  if (since.TotalHours() >= 1) return GetText("Common-TimeSpan-LessThanDay-Format", since.Hours());
  if (since.TotalMinutes() >= 1) return GetText("Common-TimeSpan-LessThanHour-Format", since.Minutes());
  return GetText("Common-TimeSpan-LessThanMinute");
}

void AppDateTime::Tick() {
  timeCounter_ += FrameClock::Instance().DeltaSeconds();
  if (timeCounter_ <= 60) return;
  nowDateTime_ = nowDateTime_.AddMinutes(std::floor(timeCounter_ / 60));
  timeCounter_ = 0;
}

}  // namespace korvel::framework
