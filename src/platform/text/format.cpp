/*
 * Writes values as text, reads numbers back, and fits text from elsewhere into labels and scripts.
 * `FormatList` copies the pattern and passes each placeholder's argument to the `Write` overload
 * for its type; the numeric ones take their style from `ReadStyle` and finish in `Decorate`. The
 * text helpers return new strings and partly build on one another: `ShownAddress` on `Elided`, and
 * that on `Truncated` and `Graphemes`.
 */
#include "platform/text/format.h"

#include <QLocale>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QUrl>
#include <algorithm>
#include <cmath>
#include <limits>

namespace korvel::platform {
namespace {

// `digits` is the least count of whole digits. Without `decimals` a `double` shows as many as it
// needs and an integer none.
struct NumberStyle {
  qsizetype digits = 1;
  std::optional<int> decimals;
  bool grouped = false;
};

NumberStyle ReadStyle(const QString& style) {
  static const QRegularExpression kLettered("^([DFN])([0-9]{1,2})$", QRegularExpression::CaseInsensitiveOption);
  static const QRegularExpression kPictured(R"(^([#,0]+)(?:\.(0+))?$)");
  if (const auto match = kLettered.match(style); match.hasMatch()) {
    const QString letter = match.captured(1).toUpper();
    const int count = match.captured(2).toInt();
    if (letter == "D") return {.digits = count, .decimals = 0};
    return {.decimals = count, .grouped = letter == "N"};
  }
  if (const auto match = kPictured.match(style); match.hasMatch()) {
    // Only the zeros count as digits: "#,0" gives one digit, no decimals and groups, "00.0" two
    // digits and one decimal.
    return {match.captured(1).count(u'0'), static_cast<int>(match.capturedLength(2)), style.contains(u',')};
  }
  return {};
}

// Pads and groups a number that is written as plain decimals.
QString Decorate(const QString& plain, const NumberStyle& style) {
  // The sign is set aside so that zeros go behind it: -7 with two digits is "-07".
  const QString sign = plain.startsWith(u'-') ? "-" : "";
  const auto point = plain.contains(u'.') ? plain.indexOf(u'.') : plain.size();
  QString whole = plain.first(point).mid(sign.size()).rightJustified(style.digits, u'0');
  if (style.grouped) {
    // Works from the right, so that an inserted comma never shifts the places still to come:
    // 1234567 becomes 1234,567, then 1,234,567.
    for (auto at = whole.size() - 3; at > 0; at -= 3) whole.insert(at, u',');
  }
  return sign + whole + plain.mid(point);
}

QString Write(const QString& text, const QString&) { return text; }

QString Write(DateTime moment, const QString& style) {
  return style.isEmpty() ? moment.ToString() : moment.ToString(style);
}

QString Write(double number, const QString& styleText) {
  const NumberStyle style = ReadStyle(styleText);
  return Decorate(QString::number(number, 'f', style.decimals.value_or(QLocale::FloatingPointShortest)), style);
}

// Widened directly, 0.1f would show as 0.10000000149011612; seven digits bring it back to 0.1.
QString Write(float number, const QString& style) { return Write(QString::number(number, 'g', 7).toDouble(), style); }

QString Write(qint64 number, const QString& styleText) {
  const NumberStyle style = ReadStyle(styleText);
  const int decimals = style.decimals.value_or(0);
  // The zeros are appended as text, because a `double` would lose digits of numbers above 2^53. 5
  // in "F2" is "5.00".
  return Decorate(QString::number(number) + (decimals > 0 ? "." + QString(decimals, u'0') : QString()), style);
}

}  // namespace

QString FormatArgument::ToString(const QString& style) const {
  return std::visit([&](const auto& value) { return Write(value, style); }, value_);
}

QString FormatList(const QString& pattern, std::initializer_list<FormatArgument> args) {
  static const QRegularExpression kPlaceholder(R"(\{\{|\}\}|\{([0-9]{1,3})(?::([^{}]*))?\})");
  QString text;
  qsizetype done = 0;
  for (const auto& match : kPlaceholder.globalMatch(pattern)) {
    text += pattern.mid(done, match.capturedStart() - done);
    done = match.capturedEnd();
    // No group took part, so this is "{{" or "}}" and one brace stays.
    if (match.lastCapturedIndex() == 0) {
      text += match.captured().front();
    } else if (const size_t index = match.captured(1).toUInt(); index < args.size()) {
      text += args.begin()[index].ToString(match.captured(2));
    } else {
      text += match.captured();
    }
  }
  return text + pattern.mid(done);
}

std::optional<int> ParseInt(const QString& text) {
  const auto number = ParseInt64(text);
  if (!number || !std::in_range<int>(*number)) return std::nullopt;
  return static_cast<int>(*number);
}

std::optional<qint64> ParseInt64(const QString& text) {
  bool ok = false;
  const qint64 number = text.toLongLong(&ok);
  return ok ? std::optional(number) : std::nullopt;
}

std::optional<double> ParseDouble(const QString& text) {
  bool ok = false;
  const double number = text.toDouble(&ok);
  return ok && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int RoundToInt(double value) {
  if (std::isnan(value)) return 0;
  using Limits = std::numeric_limits<int>;
  // Clamped first, since converting a `double` outside the range of `int` is undefined; 2.5 gives
  // 2 and 3.5 gives 4.
  return static_cast<int>(std::nearbyint(std::clamp<double>(value, Limits::min(), Limits::max())));
}

QStringList Graphemes(const QString& text) {
  QStringList graphemes;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype start = 0; finder.toNextBoundary() > 0; start = finder.position()) {
    graphemes.append(text.mid(start, finder.position() - start));
  }
  return graphemes;
}

QString Truncated(const QString& text, qsizetype units) {
  if (text.size() <= units) return text;
  if (units <= 0) return {};
  return text.first(text[units - 1].isHighSurrogate() ? units - 1 : units);
}

QStringList SplitLines(const QString& text) {
  // "\r\n" goes first, or it would count as two breaks.
  return QString(text).replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
}

namespace {

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopIsolate = u'\u2069';

bool TurnsNeighbours(uint character) {
  switch (QChar::direction(character)) {
    case QChar::DirL:
    case QChar::DirEN:
    case QChar::DirES:
    case QChar::DirET:
    case QChar::DirCS:
    case QChar::DirNSM:
    case QChar::DirBN:
    case QChar::DirB:
    case QChar::DirS:
    case QChar::DirWS:
    case QChar::DirON:
      return false;
    // Right-to-left letters, Arabic digits and the explicit direction controls.
    default:
      return true;
  }
}

bool OpensIsolate(QChar character) { return character >= u'\u2066' && character <= kFirstStrongIsolate; }

}  // namespace

QString Isolated(const QString& text) {
  // Direction belongs to whole code points, and some right-to-left letters are surrogate pairs in
  // UTF-16.
  const QList<uint> characters = text.toUcs4();
  if (std::ranges::none_of(characters, TurnsNeighbours)) return text;
  QString isolated(kFirstStrongIsolate);
  qsizetype open = 0;
  for (const QChar character : text) {
    // With none open, this mark would close the fence itself.
    if (character == kPopIsolate && open == 0) continue;
    if (character == kPopIsolate) --open;
    if (OpensIsolate(character)) ++open;
    isolated += character;
  }
  return isolated + QString(open + 1, kPopIsolate);
}

QString WithoutStrayDirectionControls(const QString& text) {
  const auto isControl = [](QChar character) {
    return (character >= u'\u202A' && character <= u'\u202E') || (character >= u'\u2066' && character <= kPopIsolate);
  };
  if (std::ranges::none_of(text, isControl)) return text;
  // The places of the isolate marks that have a partner.
  std::vector<bool> paired(text.size());
  std::vector<qsizetype> open;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (OpensIsolate(text[at])) open.push_back(at);
    // A closing mark pairs with the innermost open one. Embeddings and overrides are never paired,
    // so the second pass drops them.
    if (text[at] == kPopIsolate && !open.empty()) {
      paired[at] = paired[open.back()] = true;
      open.pop_back();
    }
  }
  QString kept;
  for (qsizetype at = 0; at < text.size(); ++at) {
    if (!isControl(text[at]) || paired[at]) kept += text[at];
  }
  return kept;
}

QString Elided(const QString& text, qsizetype length) {
  if (text.size() <= length) return text;
  if (length <= 0) return {};
  // Only the start is split into characters, so that a long text costs no more than a short one: no character that
  // a reader can tell apart is this long.
  const QString head = Truncated(text, length * 16);
  const QStringList graphemes = Graphemes(head);
  // A cut head may hold few characters and still lack the end, so both checks are needed.
  if (graphemes.size() <= length && head.size() == text.size()) return text;
  return graphemes.mid(0, length - 1).join(QString()) + u'…';
}

QString ShownAddress(const QString& url, qsizetype length) {
  // As long as a name in the DNS may be.
  constexpr qsizetype kLongestHost = 253;
  if (url.size() <= length) return url;
  const QUrl parsed(url);
  const qsizetype authority = url.indexOf("://");
  const qsizetype host = parsed.host().size();
  if (!parsed.isValid() || host == 0 || host > kLongestHost || authority < 0) return Elided(url, length);
  // Drops the user info, so that a name before the "@" is not taken for the host.
  const QString origin =
      parsed.toString(QUrl::RemoveUserInfo | QUrl::RemovePath | QUrl::RemoveQuery | QUrl::RemoveFragment);
  static const QRegularExpression kAfterAuthority(R"([/?#\\])");
  const qsizetype rest = url.indexOf(kAfterAuthority, authority + 3);
  if (rest < 0) return origin;
  // At least 1, so that a long origin is still followed by "…" when a rest of more than one
  // character is left out.
  return origin + Elided(url.mid(rest), std::max<qsizetype>(length - origin.size(), 1));
}

QString EscapeMarkup(const QString& text) {
  // Existing pairs are undone first, so that a second call adds nothing.
  return QString(text).replace("<\u200B", "<").replace("\u200B>", ">").replace("<", "<\u200B").replace(">", "\u200B>");
}

QString JavaScriptString(const QString& text) {
  static constexpr QStringView kUnsafe = u"\"'\\<>\u2028\u2029";
  QString literal;
  for (const QChar character : text) {
    // Escaping "<" keeps a closing script tag in the text from ending the element; escaping the
    // backslash keeps the text from forming escapes of its own.
    if (character.unicode() < 0x20 || kUnsafe.contains(character)) {
      literal += "\\u" + QString::number(character.unicode(), 16).rightJustified(4, u'0');
    } else {
      literal += character;
    }
  }
  return u'"' + literal + u'"';
}

}  // namespace korvel::platform
