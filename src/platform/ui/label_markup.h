#pragma once

#include <QString>
#include <functional>

namespace korvel::platform {

// A label's markup in the forms that others read.
struct TranslatedMarkup {
  // Holds no tag but those that the translation wrote.
  QString html;
  QString plain;
  // Only Qt's rich text has free sizes; its styled text is faster and can elide.
  bool needsRichText = false;
  bool hasSprites = false;
};

// `spriteHtml` gives what stands for a `<sprite=N>`. Link ids are percent-encoded. A text of more than `maxLength`
// units is cut there, and ends in "…".
TranslatedMarkup TranslateMarkup(const QString& markup, int fontSize,
                                 const std::function<QString(int)>& spriteHtml = {}, qsizetype maxLength = -1);

}  // namespace korvel::platform
