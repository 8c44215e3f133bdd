#pragma once

#include <QHash>
#include <QString>
#include <optional>

#include "platform/async/event.h"
#include "platform/text/format.h"

namespace korvel::platform {

// The display texts by key, for the whole process.
class TextTable {
 public:
  static TextTable& Get();

  // Replaces all texts and raises `changed`. An empty table counts as not loaded.
  void Load(QHash<QString, QString> texts);
  bool IsLoaded() const { return !texts_.isEmpty(); }
  // The table was asked for and could not be had, so until a load every text shows its key.
  void NoteMissing() { missing_ = true; }

  // The text of `key`, or `key` itself. A key that a loaded table lacks is a mistake, and is logged as a warning; so is
  // every key while the table is missing.
  QString Text(const QString& key) const;
  // For keys that may well be absent.
  std::optional<QString> Find(const QString& key) const;

  Event<> changed;

 private:
  QHash<QString, QString> texts_;
  bool missing_ = false;
};

namespace detail {
// What a user or server wrote fills a display text as an isolate; numbers and dates as they are.
inline QString Filling(const QString& text) { return Isolated(text); }
template <class T>
const T& Filling(const T& value) {
  return value;
}
}  // namespace detail

// The display text of `key`, with `args` in its placeholders if any are given: `GetText("LikeCount", 12)`. A text
// argument is `Isolated`, so that the text around it keeps its direction (markup, digits and Japanese stay as they
// are); an address or a field's first text, which no isolate may enter, is `Format(GetText(key), ...)`.
template <class... Args>
QString GetText(const QString& key, const Args&... args) {
  if constexpr (sizeof...(args) == 0) {
    return TextTable::Get().Text(key);
  } else {
    return Format(TextTable::Get().Text(key), detail::Filling(args)...);
  }
}

}  // namespace korvel::platform
