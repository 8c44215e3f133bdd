/*
 * Keeps a moment as the milliseconds that a clock in Japan has counted since 0001/01/01 00:00:00
 * and derives the calendar fields from that count. `ToString` and `ParseExact` share `Tokenize`,
 * so both understand the same patterns. Both parsers name their groups by pattern letter and end
 * in `FromGroups`, which checks the fields and converts the offset. Sums go through
 * `AddMilliseconds`, which holds them in range.
 */
#include "platform/text/date_time.h"

#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

namespace korvel::platform {
namespace {

constexpr qint64 kDay = 86'400'000;
constexpr int kOffsetMinutes = 9 * 60;
constexpr qint64 kFirstJulianDay = 1'721'426;
// The last millisecond of 9999/12/31, as the years 1 to 9999 have 3,652,059 days.
constexpr qint64 kLatest = 3'652'059 * kDay - 1;
// 1970/01/01 began in UTC when clocks in Japan showed 09:00, hence the nine hours on top of the
// days.
constexpr qint64 kUnixEpoch = 719'162 * kDay + qint64{kOffsetMinutes} * 60'000;
constexpr QStringView kWeekdays = u"日月火水木金土";
constexpr auto kOffsetForm = R"(Z|[+-](?:0[0-9]|1[0-4])(?::?[0-5][0-9])?)";

// A run of one pattern letter, or (with no letter) literal text.
struct Token {
  char letter = 0;
  QString text;
};

// The last captured group tells which alternative matched: 1 a letter run, 2 quoted text, 3 an
// escaped character, 4 any other. "yy/M" gives y "yy", literal "/", M "M".
std::vector<Token> Tokenize(const QString& pattern) {
  static const QRegularExpression kToken(R"(([yMdHhmsfz])\1*|'([^']*)'|\\(.)|(.))",
                                         QRegularExpression::DotMatchesEverythingOption);
  std::vector<Token> tokens;
  for (const auto& match : kToken.globalMatch(pattern)) {
    if (match.lastCapturedIndex() == 1) {
      tokens.push_back({match.captured(1).front().toLatin1(), match.captured()});
    } else {
      tokens.push_back({0, match.captured(match.lastCapturedIndex())});
    }
  }
  return tokens;
}

QString Write(const DateTime& moment, const Token& token) {
  const auto width = token.text.size();
  const auto padded = [width](qint64 value) { return QString::number(value).rightJustified(width, u'0'); };
  switch (token.letter) {
    case 'y':
      return padded(width <= 2 ? moment.Year() % 100 : moment.Year());
    case 'M':
      return padded(moment.Month());
    case 'd':
      return width <= 2 ? padded(moment.Day()) : kWeekdays[moment.DayOfWeek()] + QString(width > 3 ? "曜日" : "");
    case 'H':
      return padded(moment.Hour());
    case 'h':
      // Hour 0 gives 11 % 12 + 1 = 12, and hour 13 gives 24 % 12 + 1 = 1.
      return padded((moment.Hour() + 11) % 12 + 1);
    case 'm':
      return padded(moment.Minute());
    case 's':
      return padded(moment.Second());
    case 'f':
      // Padded first, since these are the leading digits of a fraction: 45 ms is "045", and "ff"
      // writes "04".
      return QString::number(moment.TimeOfDay().milliseconds % 1000).rightJustified(3, u'0').left(width);
    case 'z':
      return "+09:00";
    default:
      return token.text;
  }
}

// The expression that reads a token into the group named by its letter.
QString Reader(const Token& token) {
  if (!token.letter) return QRegularExpression::escape(token.text);
  if (token.letter == 'z') return QString("(?<z>%1)").arg(kOffsetForm);
  const auto width = token.text.size();
  if (token.letter == 'd' && width > 2) return QString("[%1]%2").arg(kWeekdays, width > 3 ? u"曜日" : u"");
  const QChar group = token.letter == 'h' ? 'H' : token.letter;
  return QString("(?<%1>[0-9]{%2})").arg(group, width == 1 ? "1,2" : QString::number(width));
}

int OffsetMinutes(QString offset) {
  if (offset.isEmpty()) return kOffsetMinutes;
  offset.remove(u':');
  // "+0530" gives 5 * 60 + 30 = 330. "Z" leaves both parts empty, which `toInt` reads as 0.
  const int minutes = offset.mid(1, 2).toInt() * 60 + offset.mid(3).toInt();
  return offset.startsWith(u'-') ? -minutes : minutes;
}

bool Exists(int year, int month, int day, int hour, int minute, int second) {
  return year >= 1 && year <= 9999 && QDate::isValid(year, month, day) && QTime::isValid(hour, minute, second);
}

std::optional<DateTime> FromGroups(const QRegularExpressionMatch& match) {
  if (!match.hasMatch()) return std::nullopt;
  const auto number = [&](QStringView group, int absent = 0) {
    const QString digits = match.captured(group);
    return digits.isEmpty() ? absent : digits.toInt();
  };
  // A pattern without a year gives year 1, and "25" read by "yy" gives 2025.
  const int year = number(u"y", 1) + (match.capturedLength(u"y") == 2 ? 2000 : 0);
  const int month = number(u"M", 1);
  const int day = number(u"d", 1);
  if (!Exists(year, month, day, number(u"H"), number(u"m"), number(u"s"))) return std::nullopt;
  // A fraction is filled up or cut to three digits, so ".5" is 500 ms. Adding 540 minus the offset
  // gives Japanese time: 12:00Z becomes 21:00.
  return DateTime(year, month, day, number(u"H"), number(u"m"), number(u"s"))
      .AddMilliseconds(match.captured(u"f").leftJustified(3, u'0', true).toInt())
      .AddMinutes(kOffsetMinutes - OffsetMinutes(match.captured(u"z")));
}

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  if (!Exists(year, month, day, hour, minute, second)) throw Error("There is no such date and time");
  milliseconds_ = (QDate(year, month, day).toJulianDay() - kFirstJulianDay) * kDay +
                  QTime(hour, minute, second).msecsSinceStartOfDay();
}

std::optional<DateTime> DateTime::Parse(const QString& text) {
  static const QRegularExpression kForm(QRegularExpression::anchoredPattern(
      QString(R"((?<y>[0-9]{4})[-/.年](?<M>[0-9]{1,2})[-/.月](?<d>[0-9]{1,2})日?)"
              R"((?:(?:T|\s+)(?<H>[0-9]{1,2}):(?<m>[0-9]{1,2})(?::(?<s>[0-9]{1,2})(?:\.(?<f>[0-9]+))?)?\s*(?<z>%1)?)?)")
          .arg(kOffsetForm)));
  return FromGroups(kForm.match(text.trimmed()));
}

std::optional<DateTime> DateTime::ParseExact(const QString& text, const QString& pattern) {
  // Compiling the expression costs far more than matching it, and a screen reads many dates of a few patterns.
  thread_local QHash<QString, QRegularExpression> forms;
  auto form = forms.find(pattern);
  if (form == forms.end()) {
    QString expression;
    for (const Token& token : Tokenize(pattern)) expression += Reader(token);
    form = forms.insert(pattern, QRegularExpression(QRegularExpression::anchoredPattern(expression)));
  }
  return FromGroups(form->match(text));
}

DateTime DateTime::FromUnixSeconds(qint64 seconds) {
  return FromUnixMilliseconds(0).AddSeconds(static_cast<double>(seconds));
}

DateTime DateTime::FromUnixMilliseconds(qint64 milliseconds) {
  // Added in two steps, each clamped, so that a huge count cannot overflow an integer sum.
  return DateTime() + TimeSpan{kUnixEpoch} + TimeSpan{milliseconds};
}

// Each part is divided alone: the count is never negative, so the quotient rounds down, and 1 ms
// before 1970 in UTC gives -1, not 0.
qint64 DateTime::ToUnixSeconds() const { return milliseconds_ / 1000 - kUnixEpoch / 1000; }

qint64 DateTime::ToUnixMilliseconds() const { return milliseconds_ - kUnixEpoch; }

QString DateTime::ToString(const QString& pattern) const {
  QString text;
  for (const Token& token : Tokenize(pattern)) text += Write(*this, token);
  return text;
}

TimeSpan DateTime::TimeOfDay() const { return {milliseconds_ % kDay}; }

DateTime DateTime::AddMilliseconds(double count) const {
  DateTime sum;
  // Clamped as a `double`, before the conversion could overflow. The whole range lies below 2^53,
  // so whole milliseconds stay exact.
  sum.milliseconds_ =
      std::llround(std::clamp(static_cast<double>(milliseconds_) + count, 0.0, static_cast<double>(kLatest)));
  return sum;
}

DateTime DateTime::AddMonths(int count) const {
  // `QDate` picks the day and only whole days are added, so the time of day stays: 01/31 plus one
  // month moves 28 days to 02/28, or 29 in a leap year.
  return AddDays(static_cast<double>(Calendar().daysTo(Calendar().addMonths(count))));
}

QDate DateTime::Calendar() const { return QDate::fromJulianDay(kFirstJulianDay + milliseconds_ / kDay); }

std::ostream& operator<<(std::ostream& stream, const DateTime& moment) {
  return stream << moment.ToString().toStdString();
}

QString ReformatDate(const QString& text, const QString& pattern) {
  const auto moment = DateTime::Parse(text);
  return moment ? moment->ToString(pattern) : QString();
}

}  // namespace korvel::platform
