#include "checkin/location/check_location_service.h"

#include "api/assets_load_manager.h"
#include "api/settings_store.h"
#include "app/main_scene_model.h"
#include "checkin/location/location_utility.h"
#include "contracts/checkin.h"
#include "framework/device/log_utility.h"
#include "platform/async/waits.h"
#include "platform/text/format.h"

namespace korvel::checkin {
namespace {

using HitSet = CheckLocationService::HitSet;

constexpr int spanScondTime = 5;
// The metres by which every circle is widened, unless the account names its own correction.
constexpr int radiusOffset = 30;

bool Holds(const HitSet& set, const QString& tag, int id) {
  const std::vector<int>* ids = set.Find(tag);
  return ids && std::ranges::count(*ids, id) > 0;
}

void Insert(HitSet& set, const QString& tag, int id) {
  if (!Holds(set, tag, id)) set[tag].push_back(id);
}

void Erase(HitSet& set, const QString& tag, int id) {
  std::vector<int>* ids = set.Find(tag);
  if (ids && std::erase(*ids, id) > 0 && ids->empty()) set.Remove(tag);
}

}  // namespace

Task<> CheckLocationService::Initialized() {
  tokenSource_.Renew();
  CreateLocationMaster(SettingsStore::GetLocationMaster());
  LocationUtility::StartLocationService();
  co_await LocationUtility::InitializedLocationService(tokenSource_);
  if (LocationUtility::IsLocationServiceStatusFailed()) {
    LogUtility::PrintError(this, "Initialized", "位置情報サービスの使用が許可されていません");
  }
  LocationUtility::UpdateCurrentLocation();
  GetContinuouslyLocation();
  StartGeoArea();
}

void CheckLocationService::CreateLocationMaster(const QString& text) {
  locationMaster_.clear();
  for (const QString& line : SplitLines(text).mid(1)) {
    if (const auto circle = ParseRow(line)) locationMaster_.push_back(*circle);
  }
}

Task<> CheckLocationService::CreateLocationMaster() {
  CreateLocationMaster(co_await AssetsLoadManager::LoadAssets<QString>("LocationMaster"));
}

std::optional<CheckLocationService::Circle> CheckLocationService::ParseRow(const QString& line) {
  const QStringList fields = line.split(',');
  const auto latitude = ParseDouble(fields.value(2));
  const auto longitude = ParseDouble(fields.value(3));
  const auto radius = ParseInt(fields.value(4));
  const auto id = ParseInt(fields.value(5));
  if (!latitude || !longitude || !radius || !id) return std::nullopt;
  return Circle{fields[1], static_cast<float>(*latitude), static_cast<float>(*longitude), *radius, *id};
}

void CheckLocationService::GetContinuouslyLocation() {
  CheckNowLocation();
  Interval(tokenSource_, spanScondTime * 1000, [this] { CheckNowLocation(); });
}

void CheckLocationService::CheckNowLocation() {
  lateLatitude_ = LocationUtility::Latitude();
  lateLongitude_ = LocationUtility::Longitude();
  LocationUtility::UpdateCurrentLocation();

  // Edited in place, so that the tags stay in the order in which the user entered them.
  const HitSet hits = getHitTagDictionary(LocationUtility::Latitude(), LocationUtility::Longitude());
  bool entered = false;
  for (const Circle& circle : locationMaster_) {
    if (Holds(hits, circle.tag, circle.id)) {
      entered |= !tagDictionary_.Contains(circle.tag);
      Insert(tagDictionary_, circle.tag, circle.id);
    } else {
      Erase(tagDictionary_, circle.tag, circle.id);
    }
  }
  if (entered) OnChangeGeoAreaTag.Raise();
}

void CheckLocationService::StopGeoArea() {
  tagDictionary_.Clear();
  OnChangeGeoAreaTag.Raise();
  startGeoAreaFlag_ = false;
}

std::vector<QString> CheckLocationService::TagNames() const {
  std::vector<QString> names;
  for (const auto& [tag, ids] : tagDictionary_) names.push_back(tag);
  return names;
}

HitSet CheckLocationService::getHitTagDictionary(float latitude, float longitude) const {
  HitSet hits;
  for (const Circle& circle : locationMaster_) {
    if (IsWithinRadius(circle.radius, latitude, longitude, circle.latitude, circle.longitude)) {
      Insert(hits, circle.tag, circle.id);
    }
  }
  return hits;
}

bool CheckLocationService::IsWithinRadius(int radius, float currentLatitude, float currentLongitude,
                                          float targetLatitude, float targetLongitude) {
  const auto& account = AppModel().Account;
  const double correction = account && account->range_correction >= 1 ? account->range_correction : radiusOffset;
  return LocationUtility::CalcDistance(currentLatitude, currentLongitude, targetLatitude, targetLongitude) <
         radius + correction;
}

int CheckLocationService::GetNearestGeoAreaId(const std::vector<SouvenirLocations>& datas) const {
  const auto nearest = std::ranges::min_element(datas, {}, [this](const SouvenirLocations& location) {
    return LocationUtility::CalcDistance(lateLatitude_, lateLongitude_, location.latitude, location.longitude);
  });
  return nearest == datas.end() ? -1 : nearest->geo_area_id;
}

bool LocationPermissionAuthorized() { return LocationUtility::IsEnabled(); }

void InitializeLocationService() { CheckLocationService::Ensure().Initialized(); }

void CheckNowLocation() {
  if (auto* service = CheckLocationService::Find()) service->CheckNowLocation();
}

void StopGeoArea() {
  if (auto* service = CheckLocationService::Find()) service->StopGeoArea();
}

bool IsInsideGeoArea() {
  const auto* service = CheckLocationService::Find();
  return service && !service->Tags().empty();
}

HitSet GetHitTagDictionary(float latitude, float longitude) {
  const auto* service = CheckLocationService::Find();
  return service ? service->getHitTagDictionary(latitude, longitude) : HitSet();
}

}  // namespace korvel::checkin
