#pragma once

#include <QStringList>
#include <optional>
#include <vector>

// A message of an article's page is a prefix, which tells its kind, and a payload.
namespace korvel::articles {

// What follows `prefix` and its immediate repeats; none for a message of another kind.
std::optional<QString> PayloadOf(QString message, const QString& prefix);
// The first `count` fields of "12,3,7". Empty unless they are all there and all numbers.
std::vector<int> NumbersOf(const QString& payload, int count);
// A questionnaire's answers, blank ones included. Tabs part them, or "%09" when the payload holds no tab.
QStringList AnswersOf(const QString& payload);

}  // namespace korvel::articles
