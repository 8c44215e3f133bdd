/*
 * Looks display texts up in one hash that each load replaces whole, falling back to the key itself
 * when there is no entry.
 */
#include "platform/text/text_table.h"

#include <QDebug>

namespace korvel::platform {

TextTable& TextTable::Get() {
  static TextTable table;
  return table;
}

void TextTable::Load(QHash<QString, QString> texts) {
  texts_ = std::move(texts);
  if (IsLoaded()) missing_ = false;
  changed.Raise();
}

QString TextTable::Text(const QString& key) const {
  if (auto text = Find(key)) return *text;
  // An empty key comes back without a warning, whether or not a table is loaded.
  if (key.isEmpty()) return key;
  if (IsLoaded()) {
    qWarning() << "The text table has no key" << key;
  } else if (missing_) {
    qWarning() << "The text table is missing, so it has no key" << key;
  }
  return key;
}

std::optional<QString> TextTable::Find(const QString& key) const {
  const auto entry = texts_.constFind(key);
  if (entry == texts_.cend()) return std::nullopt;
  return *entry;
}

}  // namespace korvel::platform
