// What records work out from their own fields.

#include "api/records/accounts.h"
#include "api/records/check_ins.h"
#include "framework/device/log_utility.h"
#include "platform/device/wall_clock.h"

namespace korvel::api {

QString ClearMissionsRequestData::ToString() const {
  return Format("ClearMissionsRequestData{{id={0}, cat={1}, rId={2}, rItem={3}, inst={4}}}", mission_id,
                mission_category, reward_item_id, reward_item_num, is_instant);
}

// Every entry is logged, so the whole array is walked.
bool AccountsLoginResultData::is_any_consent_module() const {
  bool any = false;
  for (const AccountsLoginContentData& consent : consents) {
    LogUtility::Print(this, "is_any_consent_module",
                      Format("consent_type: {0}, consent_flg: {1}", consent.consent_type, consent.consent_flg));
    any = any || consent.consent_flg;
  }
  return any;
}

SouvenirAreaDetail::MaintenanceTypes SouvenirAreaDetail::GetMaintenanceType() const {
  using enum MaintenanceTypes;
  const auto start = DateTime::Parse(maintenance_start_date);
  const auto end = DateTime::Parse(maintenance_end_date);
  const DateTime now = WallClock::Now();
  if ((start && *start >= now) || (end && *end <= now)) return NOT_MAINTENANCE;
  if (start) return end ? START_END_DEFINED : END_UNDEFINED;
  return end ? START_UNDEFINED : NOT_MAINTENANCE;
}

}  // namespace korvel::api
