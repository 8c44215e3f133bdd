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

QString ConvertCharacter(const Conversion& conversion, const QString& character) {
  if (character.size() != 1) return character;
  const char16_t code = character.front().unicode();
  if (code < conversion.first || code > conversion.last) return character;
  return QChar(code - conversion.first + conversion.target);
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
  const QStringList characters = Graphemes(text);
  return !std::ranges::search(characters, Graphemes(key), IsMatchChar).empty();
}

bool StringUtility::IsMatchChar(const QString& text, const QString& key) {
  const QString upperText = ConvertCharacter(kToUpperCase, text);
  const QString upperKey = ConvertCharacter(kToUpperCase, key);
  return upperText == upperKey || upperText == ConvertCharacter(kToKatakana, upperKey);
}

}  // namespace korvel::framework
