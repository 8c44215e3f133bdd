#pragma once

#include <QStringList>

// The words that the user has searched for, kept on the device. Words are compared exactly.
namespace korvel::home::SearchHistory {

inline constexpr int MAX_HISTORY_ITEMS = 30;

// The newest first.
QStringList Words();
// A word that is there already keeps its place. One with a comma is not kept, since commas separate the stored words.
void SaveWord(const QString& word);
// Takes a stored word out of its place and makes it the newest.
void RemoveWord(const QString& word);
void Clear();

}  // namespace korvel::home::SearchHistory
