/*
 * Keeps the words as one comma-separated setting that is rewritten whole on each change. `Words`
 * and `Store` both reverse it, so the other functions work newest first.
 */
#include "home/search/search_history.h"

#include "api/settings_store.h"

namespace korvel::home::SearchHistory {
namespace {

constexpr QChar kSeparator = u',';

// It is stored oldest first.
void Store(QStringList words) {
  std::ranges::reverse(words);
  SettingsStore::SetHomeArticleSearchHistory(words.join(kSeparator));
}

}  // namespace

QStringList Words() {
  QStringList words = SettingsStore::GetHomeArticleSearchHistory().split(kSeparator, Qt::SkipEmptyParts);
  std::ranges::reverse(words);
  return words;
}

void SaveWord(const QString& word) {
  const QStringList words = Words();
  if (word.contains(kSeparator) || words.contains(word)) return;
  // With 30 words stored, `mid` keeps the newest 29, so the oldest drops out.
  Store(QStringList(word) + words.mid(0, MAX_HISTORY_ITEMS - 1));
}

void RemoveWord(const QString& word) {
  if (QStringList words = Words(); words.removeOne(word)) Store(QStringList(word) + words);
}

void Clear() { Store({}); }

}  // namespace korvel::home::SearchHistory
