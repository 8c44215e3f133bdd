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
};

// `spriteHtml` gives what stands for a `<sprite=N>`. Link ids are percent-encoded.
TranslatedMarkup TranslateMarkup(const QString& markup, int fontSize,
                                 const std::function<QString(int)>& spriteHtml = {});

}  // namespace korvel::platform
