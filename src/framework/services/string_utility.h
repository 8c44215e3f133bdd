#pragma once

#include "framework/base.h"
#include "platform/text/format.h"

namespace korvel::framework {

namespace StringExtensions {

// Puts a zero-width space after each "<" and before each ">" that has none, so that typed text can form no tag.
inline QString RemoveRichTextTags(const QString& text) { return EscapeMarkup(text); }
// Upper-cases the character at `index`, if there is one.
QString ToUpper(QString text, qsizetype index);
// At most the first 12 characters of a tab's name.
QString TruncateToCategoryName(const QString& name, bool isEllipsis);

}  // namespace StringExtensions

// Search as a Japanese user expects it: Latin letters match in either case, and a key in hiragana also finds katakana
// (but not the reverse).
namespace StringUtility {

// False when either is empty.
bool IsContainText(const QString& text, const QString& key);
// For one character of each, as a reader counts them.
bool IsMatchChar(const QString& text, const QString& key);

}  // namespace StringUtility

}  // namespace korvel::framework
