#include "framework/services/string_utility.h"

#include <algorithm>

namespace korvel::framework {
namespace {

constexpr qsizetype kCategoryNameLength = 12;

// Maps a run of code points onto another.
struct Conversion {
  char16_t first;
  char16_t last;
  char16_t target;
};
constexpr Conversion kToUpperCase{u'a', u'z', u'A'};
constexpr Conversion kToKatakana{u'ぁ', u'ん', u'ァ'};

constexpr char16_t Convert(const Conversion& conversion, char16_t code) {
  if (code < conversion.first || code > conversion.last) return code;
  return static_cast<char16_t>(code - conversion.first + conversion.target);
}

constexpr bool IsMatchUnit(char16_t text, char16_t key) {
  return Convert(kToUpperCase, text) == Convert(kToUpperCase, key) || text == Convert(kToKatakana, key);
}

// Latin, kana and kanji, none of which joins the character before it.
bool StandsAlone(QChar unit) {
  const char16_t code = unit.unicode();
  return (code >= u' ' && code <= u'~') || (code >= u'\u3000' && code <= u'〜') || (code >= u'ぁ' && code <= u'ゖ') ||
         (code >= u'ァ' && code <= u'\u9fff');
}

// Where the first run of UTF-16 units that matches `key` ends; -1 when there is none.
qsizetype EndOfMatch(const QString& text, const QString& key) {
  const char16_t* units = QStringView(text).utf16();
  const char16_t* wanted = QStringView(key).utf16();
  const qsizetype length = key.size();
  for (qsizetype start = 0, last = text.size() - length; start <= last; ++start) {
    qsizetype matched = 0;
    while (matched < length && IsMatchUnit(units[start + matched], wanted[matched])) ++matched;
    if (matched == length) return start + length;
  }
  return -1;
}

}  // namespace

QString StringExtensions::ToUpper(QString text, qsizetype index) {
  if (index >= 0 && index < text.size()) text[index] = text[index].toUpper();
  return text;
}

QString StringExtensions::TruncateToCategoryName(const QString& name, bool isEllipsis) {
  if (name.size() <= kCategoryNameLength) return name;
  const QString cut = Truncated(name, kCategoryNameLength);
  return isEllipsis ? cut + u'…' : cut;
}

bool StringUtility::IsContainText(const QString& text, const QString& key) {
  // Splitting into characters is too slow for a search at every keystroke, so it only settles the doubtful hits.
  const qsizetype end = EndOfMatch(text, key);
  if (end <= 0) return false;
  if (std::ranges::all_of(key, StandsAlone) && (end == text.size() || StandsAlone(text[end]))) return true;
  const QStringList characters = Graphemes(text);
  return !std::ranges::search(characters, Graphemes(key), IsMatchChar).empty();
}

bool StringUtility::IsMatchChar(const QString& text, const QString& key) {
  return text.size() == 1 && key.size() == 1 ? IsMatchUnit(text[0].unicode(), key[0].unicode()) : text == key;
}

}  // namespace korvel::framework
