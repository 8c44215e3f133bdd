#pragma once

#include "api/records/check_ins.h"
#include "framework/screens/singleton.h"
#include "platform/async/event.h"
#include "platform/async/task.h"
#include "platform/text/ordered_map.h"

namespace korvel::checkin {

// The geofence: keeps the set of check-in spots that the user stands in. It exists only once location has been found
// enabled for the app, so `Find()` is null for a user who has not allowed it.
class CheckLocationService : public Pinned, public TaggedSceneSingleton<CheckLocationService> {
 public:
  // The ids of the circles that are hit, by their spot's tag. No list is empty.
  using HitSet = OrderedMap<QString, std::vector<int>>;

  // Reads the stored master, and follows the position from now on. It replaces an earlier start.
  Task<> Initialized();
  // After a header, each line is "any,tag,latitude,longitude,radius,id". One that is not is skipped.
  void CreateLocationMaster(const QString& text);
  // From the downloadable content instead.
  Task<> CreateLocationMaster();

  // Brings the set up to date at once.
  void CheckNowLocation();
  void StartGeoArea() { startGeoAreaFlag_ = true; }
  void StopGeoArea();
  bool StartGeoAreaFlag() const { return startGeoAreaFlag_; }
  // Tell the listeners of a crossing that was noticed elsewhere; the set stays as it is.
  void OnGeoAreaAt() const { OnChangeGeoAreaTag.Raise(); }
  void OnGeoAreaLeft() const { OnChangeGeoAreaTag.Raise(); }

  const HitSet& Tags() const { return tagDictionary_; }
  std::vector<QString> TagNames() const;
  // The set as it would be at another position.
  HitSet getHitTagDictionary(float latitude, float longitude) const;
  static bool IsWithinRadius(int radius, float currentLatitude, float currentLongitude, float targetLatitude,
                             float targetLongitude);

  // The position at the check before the last one.
  float LateLatitude() const { return lateLatitude_; }
  float LateLongitude() const { return lateLongitude_; }
  // The one nearest to that position; -1 when there is none.
  int GetNearestGeoAreaId(const std::vector<SouvenirLocations>& datas) const;

  // A tag has entered the set, or `StopGeoArea` has emptied it. A tag that leaves raises nothing.
  Event<> OnChangeGeoAreaTag;

 private:
  struct Circle {
    QString tag;
    float latitude;
    float longitude;
    int radius;
    int id;
  };

  static std::optional<Circle> ParseRow(const QString& line);
  void GetContinuouslyLocation();

  std::vector<Circle> locationMaster_;
  HitSet tagDictionary_;
  float lateLatitude_ = 0;
  float lateLongitude_ = 0;
  bool startGeoAreaFlag_ = false;
  Lifetime tokenSource_;
};

}  // namespace korvel::checkin
