#pragma once

#include "framework/base.h"
#include "platform/text/text_table.h"

namespace korvel::events {

// A ticket lacks a date that it cannot be shown without.
class FormatterNotEventDateTimeException : public Error {
 public:
  using Error::Error;
};

// The date texts of events and tickets. Those made from the server's texts are empty when a text is no date.
namespace DateTimeUtility {

QString JapanesWeekDayName(DateTime day);
// 2025/6/2(月) 09:05
QString GetJapaneseTimeFormat(DateTime dateTime);
// The date line of a user's ticket. Throws `FormatterNotEventDateTimeException` unless both play dates are set.
QString GetPlayTimeAndEnterTimeTogetherFormatString(const QString& masterPlayDate, const QString& masterEnterDate,
                                                    const QString& ticketPlayDate, const QString& ticketEnterDate);

// 2025/6/2(月)
QString FormatDay(const QString& date);
// 2025/6/2（月）, as the schedule writes it.
QString FormatDate(const QString& date);
// The application period in the schedule's one line, with its caption.
QString FormatReceptionTime(const QString& start, const QString& end);
// The application period in two lines, each with its line break.
QString FormatReceptionPeriod(const QString& start, const QString& end);
// 13:00～15:30
QString GetTimeRange(const QString& start, const QString& end, const QString& startPattern = "HH:mm");

}  // namespace DateTimeUtility
}  // namespace korvel::events
