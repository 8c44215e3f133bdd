#include "framework/services/localization_manager.h"

#include "api/assets_load_manager.h"

namespace korvel::framework {
namespace {

constexpr auto kTableAddress = "LocalizationMaster";
constexpr auto alinkTag = "a href";
constexpr QChar splitComma = u',';
constexpr QChar doubleQuotation = u'"';

}  // namespace

// A table that could not be had (the loader gives a null text, once it has told the user why) ends the start that
// asked for it, since every screen would show its keys. One that came without a row is noted as missing, so that each
// key that is shown is logged.
Task<> LocalizationManager::InitializedLocalizationManager() {
  if (TextTable::Get().IsLoaded()) co_return;
  const QString table = co_await AssetsLoadManager::LoadAssets<QString>(kTableAddress);
  QHash<QString, QString> texts = ParseTable(table);
  if (texts.isEmpty()) TextTable::Get().NoteMissing();
  if (table.isNull()) throw HandledError("the text table could not be loaded");
  TextTable::Get().Load(std::move(texts));
}

QHash<QString, QString> LocalizationManager::ParseTable(const QString& table) {
  QHash<QString, QString> texts;
  for (const QString& line : SplitLines(table)) {
    QStringList fields = SplitFields(line, !line.contains(alinkTag));
    if (fields.size() < 3 || !fields[0].isEmpty() || fields[1].isEmpty() || texts.contains(fields[1])) continue;
    texts.insert(fields[1], fields[2].replace("\\n", "\n"));
  }
  return texts;
}

QStringList LocalizationManager::SplitFields(const QString& line, bool hasFieldsEnclosedInQuotes) {
  if (!hasFieldsEnclosedInQuotes || line.count(doubleQuotation) % 2 != 0) return line.split(splitComma);

  QStringList fields{QString()};
  bool quoted = false;
  for (const QChar character : line) {
    if (character == doubleQuotation) {
      quoted = !quoted;
    } else if (character == splitComma && !quoted) {
      fields.append(QString());
    } else {
      fields.back().append(character);
    }
  }
  return fields;
}

}  // namespace korvel::framework
