/*
 * Chooses the title picture and judges versions and terms. The list of shown pictures in the
 * settings carries the rotation from one run to the next: choosing reads it and empties it when no
 * picture is left, and `MarkShown` adds to it.
 */
#include "start/title/title_rules.h"

#include <QRandomGenerator>

#include "api/settings_store.h"
#include "contracts/start.h"
#include "framework/device/log_utility.h"
#include "platform/text/version.h"

namespace korvel::start {
namespace {

// Unset compares as lower than any version.
std::optional<Version> ReadVersion(const QString& text) {
  const auto version = Version::Parse(text);
  if (!version) LogUtility::Log("unreadable version: " + text);
  return version;
}

}  // namespace

QStringList GetOpenTitleImageSetName(const std::vector<TitleImageResultData>& titleImages) {
  return TitleImageModel(titleImages).GetOpenTitleImageSetName();
}

QStringList TitleImageModel::GetOpenTitleImageSetName() const {
  if (records_.empty()) return {};
  if (NotYetShown().empty()) SettingsStore::SetTitleImageIgnoreData({});
  // Read again, because the line above may have emptied the list and so brought every picture
  // back.
  auto candidates = NotYetShown();
  if (candidates.empty()) return {};

  const int highest = std::ranges::max(candidates, {}, &CsvTitleImageData::priority).priority;
  // Priorities 5, 5 and 2 leave the two fives, and chance picks between them.
  std::erase_if(candidates, [highest](const auto& record) { return record.priority < highest; });
  const auto& chosen = candidates[QRandomGenerator::global()->bounded(static_cast<quint32>(candidates.size()))];
  return {chosen.title_image, chosen.logo_image, chosen.color};
}

void TitleImageModel::MarkShown(const QString& keyVisual) {
  SettingsStore::SetTitleImageIgnoreData(SettingsStore::GetTitleImageIgnoreData() + ',' + keyVisual);
}

std::vector<CsvTitleImageData> TitleImageModel::NotYetShown() const {
  const QStringList shown = SettingsStore::GetTitleImageIgnoreData().split(',');
  auto rest = records_;
  std::erase_if(rest, [&](const auto& record) { return shown.contains(record.title_image); });
  return rest;
}

UpdateNeed UpdateNeedOf(const AccountsLoginResultData& account, const QString& installed, const QString& skipped) {
  const auto own = ReadVersion(installed);
  // If only the installed version is unreadable, it is the lower one and the update is required;
  // if both are, neither is lower.
  if (own < ReadVersion(account.under_app_ver)) return UpdateNeed::Required;
  const auto latest = ReadVersion(account.app_ver);
  // Skipping 1.3.0 silences 1.3.0 alone; once the latest is 1.4.0, the update is offered again.
  return own < latest && Version::Parse(skipped) != latest ? UpdateNeed::Optional : UpdateNeed::None;
}

bool HasNewerTerms(const AccountsLoginResultData& account) {
  return ReadVersion(account.user_term_of_service_version) < ReadVersion(account.master_term_of_service_version);
}

}  // namespace korvel::start
