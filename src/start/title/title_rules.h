#pragma once

#include "api/records/accounts.h"

// What the title screen decides from the server's answers.
namespace korvel::start {

using CsvTitleImageData = TitleImageResultData;

// Takes the key visuals in turn: the highest priority first, and none twice before all have been shown.
class TitleImageModel {
 public:
  explicit TitleImageModel(std::vector<CsvTitleImageData> records) : records_(std::move(records)) {}

  // The key visual's path, its logo's path and its colour text; empty when there is none.
  QStringList GetOpenTitleImageSetName() const;
  static void MarkShown(const QString& keyVisual);

 private:
  std::vector<CsvTitleImageData> NotYetShown() const;

  std::vector<CsvTitleImageData> records_;
};

enum class UpdateNeed { None, Optional, Required };

// An unreadable version of the server's demands nothing.
UpdateNeed UpdateNeedOf(const AccountsLoginResultData& account, const QString& installed, const QString& skipped = {});
// An unreadable accepted version counts as older.
bool HasNewerTerms(const AccountsLoginResultData& account);

}  // namespace korvel::start
