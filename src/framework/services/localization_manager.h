#pragma once

#include "framework/base.h"
#include "platform/async/task.h"
#include "platform/text/text_table.h"

// Loads the text table. Read it with `GetText("Key")`, or `GetText("Key", a, b)` to fill its {0} and {1}.
namespace korvel::framework::LocalizationManager {

// Fetches the table unless an earlier call has; fails when it cannot be had, and the next call tries again.
Task<> InitializedLocalizationManager();

using platform::GetText;

// The entries of a table file: rows `,key,text`, of which the first with each key counts. "\n" is a line break. Quotes
// protect commas, except in a row that holds "a href" or an odd number of them, where they are ordinary characters.
QHash<QString, QString> ParseTable(const QString& table);
QStringList SplitFields(const QString& line, bool hasFieldsEnclosedInQuotes);

}  // namespace korvel::framework::LocalizationManager
