/*
 * Turns the server's playback times and publication dates into the short texts of movie rows. The
 * two age functions take `now` from the caller and differ in their limits and in how they treat
 * dates ahead of it.
 */
#include "media/movie_list/movie_texts.h"

#include "platform/text/text_table.h"

namespace korvel::media {

QString SetUpTime(const QString& time, const QString& whenZero) {
  // Strips zeros and colons together: "00:05:30" gives "5:30", "00:00:05" gives "5" and then
  // "00:05", and "00:00:00" leaves nothing, so `whenZero` is returned.
  static const QRegularExpression kLeadingZeros("^[0:]+");
  const QString rest = QString(time).remove(kLeadingZeros);
  if (rest.isEmpty()) return whenZero;
  return rest.contains(':') ? rest : "00:" + rest.rightJustified(2, '0');
}

QString PublishDateAdjustment(const QString& date, DateTime now) {
  const QString day = date.section(' ', 0, 0);
  const auto published = DateTime::Parse(date);
  if (!published) return day;
  if (*published > now) return {};

  const TimeSpan age = now - *published;
  const int weeks = age.Days() / 7;
  // Counts changes of calendar month, not lengths: 31 January to 7 March is 35 days in a common
  // year, yet 2 months. Five weeks cross at least one month's end, so the text below never says 0.
  const int months = (now.Year() - published->Year()) * 12 + now.Month() - published->Month();
  if (age.TotalHours() < 1) return GetText("MovieUploadMinutes", age.Minutes());
  if (age.Days() < 1) return GetText("MovieUploadHours", age.Hours());
  if (weeks < 1) return GetText("MovieUploadDays", age.Days());
  if (weeks < 5) return GetText("MovieUploadWeeks", weeks);
  return months > 12 ? day : GetText("MovieUploadMonths", months);
}

QString RelatedPublishDateAdjustment(const QString& date, DateTime now) {
  const auto published = DateTime::Parse(date);
  if (!published) return {};

  // A date to come counts as now and gives 0 minutes.
  const TimeSpan age = now - std::min(*published, now);
  if (age.TotalMinutes() < 60) return GetText("MovieUploadMinutes", age.Minutes());
  // The total is used because the limit includes 24 hours, where the hours part alone would be 0.
  if (age.TotalHours() <= 24) return GetText("MovieUploadHours", static_cast<int>(age.TotalHours()));
  if (age.TotalDays() <= 7) return GetText("MovieUploadDays", age.Days());
  if (age.TotalDays() <= 31) return GetText("MovieUploadWeeks", age.Days() / 7);
  if (age.TotalDays() <= 365) return GetText("MovieUploadMonths", age.Days() / 31);
  return GetText("MovieUploadYear", age.Days() / 365);
}

}  // namespace korvel::media
