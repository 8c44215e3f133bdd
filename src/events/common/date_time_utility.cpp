/*
 * Turns the server's date texts into the texts that the events screens show. Most functions parse
 * a text, format it and yield an empty string when it is no date; ranges are empty unless both
 * ends can be shown. The line for a user's ticket is stricter and throws when a play date is
 * missing.
 */
#include "events/common/date_time_utility.h"

namespace korvel::events::DateTimeUtility {
namespace {

// Sunday comes first because `DayOfWeek` is used as the index; the order must not change.
constexpr std::array kWeekKeys{"EventsCommon-WeekSunday",    "EventsCommon-WeekMonday",   "EventsCommon-WeekTuesday",
                               "EventsCommon-WeekWednesday", "EventsCommon-WeekThursday", "EventsCommon-WeekFriday",
                               "EventsCommon-WeekSaturday"};

// `pattern` takes the moment as {0} and its week day as {1}.
QString WithWeekDay(const QString& date, const QString& pattern) {
  const auto moment = DateTime::Parse(date);
  return moment ? Format(pattern, *moment, JapanesWeekDayName(*moment)) : QString();
}

QString IfBoth(const QString& pattern, const QString& start, const QString& end) {
  // Half a range is not shown: one empty end empties the whole text.
  return start.isEmpty() || end.isEmpty() ? QString() : Format(pattern, start, end);
}

}  // namespace

QString JapanesWeekDayName(DateTime day) { return GetText(kWeekKeys.at(day.DayOfWeek())); }

QString GetJapaneseTimeFormat(DateTime dateTime) {
  return GetText("EventTop-PlayTimeFormat", dateTime.ToString("yyyy/M/d"), JapanesWeekDayName(dateTime),
                 dateTime.ToString("HH:mm"));
}

QString GetPlayTimeAndEnterTimeTogetherFormatString(const QString& masterPlayDate, const QString& masterEnterDate,
                                                    const QString& ticketPlayDate, const QString& ticketEnterDate) {
  const auto masterPlay = DateTime::Parse(masterPlayDate);
  if (!masterPlay) throw FormatterNotEventDateTimeException("MasterTicketのPlayDateが設定されていません");
  // Checked even when the master's dates alone make up the line, so a ticket without a play date
  // throws in every case.
  const auto ticketPlay = DateTime::Parse(ticketPlayDate);
  if (!ticketPlay) throw FormatterNotEventDateTimeException("UserTicketのPlayDateが設定されていません");

  // The master's doors time comes first and is added to the master's play time, as in 18:00
  // followed by 17:30.
  if (const auto enter = DateTime::Parse(masterEnterDate)) {
    return GetJapaneseTimeFormat(*masterPlay) + GetText("EventTop-EnterTimeFormat", enter->ToString("HH:mm"));
  }
  // Here the ticket's doors time is the moment shown, and no play time appears.
  if (const auto enter = DateTime::Parse(ticketEnterDate)) {
    return GetJapaneseTimeFormat(*enter) + GetText("EventTop-Enter");
  }
  return GetJapaneseTimeFormat(*ticketPlay);
}

QString FormatDay(const QString& date) { return WithWeekDay(date, "{0:yyyy/M/d}({1})"); }

// Differs from `FormatDay` only in its full-width brackets.
QString FormatDate(const QString& date) { return WithWeekDay(date, "{0:yyyy/M/d}（{1}）"); }

QString FormatReceptionTime(const QString& start, const QString& end) {
  // Both parts are empty for an unreadable date, so `IfBoth` sees an empty bound and drops the
  // caption too.
  const auto bound = [](const QString& date) { return FormatDate(date) + ReformatDate(date, "HH:mm"); };
  return IfBoth(GetText("EventsConfirmApplication-ReceptionTime") + "：{0}～{1}", bound(start), bound(end));
}

QString FormatReceptionPeriod(const QString& start, const QString& end) {
  // The hour has no leading zero here: 9:05, where `FormatReceptionTime` writes 09:05.
  const auto bound = [](const QString& date) { return FormatDay(date) + ReformatDate(date, "H:mm"); };
  return IfBoth("{0}～\n{1}\n", bound(start), bound(end));
}

QString GetTimeRange(const QString& start, const QString& end, const QString& startPattern) {
  // The end shows its time only, even if it falls on another day than the start.
  return IfBoth("{0}～{1}", ReformatDate(start, startPattern), ReformatDate(end, "HH:mm"));
}

}  // namespace korvel::events::DateTimeUtility
