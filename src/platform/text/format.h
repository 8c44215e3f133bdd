#pragma once

#include <QString>
#include <QStringList>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <variant>

#include "platform/text/date_time.h"

// Numbers and texts, written and read the same way in every locale.
namespace korvel::platform {

// A value that can fill a placeholder.
class FormatArgument {
 public:
  FormatArgument(QString text) : value_(std::move(text)) {}
  FormatArgument(const char* text) : value_(QString(text)) {}
  FormatArgument(QChar character) : value_(QString(character)) {}
  FormatArgument(DateTime moment) : value_(moment) {}
  FormatArgument(float number) : value_(number) {}
  FormatArgument(double number) : value_(number) {}
  FormatArgument(std::same_as<bool> auto flag) : value_(QString(flag ? "True" : "False")) {}
  template <class T>
    requires(std::is_enum_v<T> || (std::integral<T> && !std::same_as<T, bool>))
  FormatArgument(T number) : value_(static_cast<qint64>(number)) {}

  QString ToString(const QString& style) const;

 private:
  std::variant<QString, qint64, float, double, DateTime> value_;
};

// One value as text. A `DateTime` takes a pattern as its style. A number takes "N0" or "#,0" (12,345), "D2" or "00"
// (07), "F1" or "0.0" (2.5), with any count of digits; without a style it has no grouping and no exponent, and a
// `float` has at most seven significant digits. A `bool` is "True" or "False", an enumerator its number.
inline QString ToText(const FormatArgument& value, const QString& style = {}) { return value.ToString(style); }

// 12,345.
inline QString Grouped(qint64 number) { return ToText(number, "N0"); }

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> args);

// `Format("{0}/{1:00}", 2025, 6)`: a style follows the colon, and "{{" and "}}" are braces. A placeholder without an
// argument stays as it is, and what an argument holds is never read as a placeholder.
template <class... Args>
QString Format(const QString& pattern, const Args&... args) {
  return FormatList(pattern, {FormatArgument(args)...});
}

// Decimal digits with an optional sign and surrounding blanks; nothing when out of range.
std::optional<int> ParseInt(const QString& text);
std::optional<qint64> ParseInt64(const QString& text);
// Likewise, with an optional fraction and exponent; always finite.
std::optional<double> ParseDouble(const QString& text);

// Rounds halves to the even neighbour. Saturates, and gives 0 for NaN.
int RoundToInt(double value);

// The characters as a reader counts them. `QString::size()` counts UTF-16 units.
QStringList Graphemes(const QString& text);
// At most `units` UTF-16 units from the start, without half a surrogate pair at the end.
QString Truncated(const QString& text, qsizetype units);

// Splits at "\r\n", "\n" and "\r". Empty lines are kept, so a final line break gives an empty last line.
QStringList SplitLines(const QString& text);

// What a user or server wrote, fenced as one first-strong isolate so that its direction controls and right-to-left
// letters turn nothing around it: isolates that it leaves open are closed and a closing mark with nothing to close is
// dropped, and its embeddings and overrides end with the fence. A text that runs left to right alone is left as it is.
QString Isolated(const QString& text);

// The text as a label shows it: without the embedding and override controls, which would turn all that follows them,
// and with an isolate mark only where it has its partner. So what a user or server wrote, wherever it stands in a
// label, turns nothing of the app's text; their isolates and right-to-left letters still show as written.
QString WithoutStrayDirectionControls(const QString& text);

// At most `length` characters, the last of them "…" when the text was longer. A reader counts the characters.
QString Elided(const QString& text, qsizetype length);
// An address as a reader is shown it: its scheme and host whole, then the rest elided to about `length` characters.
// The address itself is not changed, and what is not an address is elided as it stands.
QString ShownAddress(const QString& url, qsizetype length = 120);

// Puts a zero-width space inside every angle bracket that has none yet, so that a label finds no markup in the text.
QString EscapeMarkup(const QString& text);
// The text as a JavaScript string literal, quotes included, that is also safe inside a script element.
QString JavaScriptString(const QString& text);

}  // namespace korvel::platform
