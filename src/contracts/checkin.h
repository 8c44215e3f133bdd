#pragma once

#include "api/records/check_ins.h"
#include "api/records/tools.h"
#include "framework/screens/addendum.h"
#include "platform/scene/ref.h"
#include "platform/text/ordered_map.h"

// Check-ins, souvenirs and tools. An opener without an addendum fetches what its dialog needs first, and fails without
// opening anything when that does.
namespace korvel::checkin {

// Whether the user has allowed the app to use the location.
bool LocationPermissionAuthorized();

// Makes the geofence service unless it exists, and begins its set-up.
void InitializeLocationService();
// These do nothing, and find nothing, while there is no such service.
void CheckNowLocation();
void StopGeoArea();
bool IsInsideGeoArea();
// The ids of the areas around a point, by tag.
OrderedMap<QString, std::vector<int>> GetHitTagDictionary(float latitude, float longitude);

// Tells of the check-ins that are possible here, if there are any.
Task<> OpenSouvenirCheckInNotificationPopup();
// `onBackAction` is awaited by the dialog's back button.
Task<> OpenSouvenirCheckInTopDialog(AsyncAction onBackAction = {});

// In the dialogs that the check-in top leads to, `topTransform` is the one dialog that their close button leaves open.

struct SouvenirAddendum : IAddendum {
  static constexpr int LimitedAreaID = 10;

  // One of the two holds the spots of the first page.
  SouvenirCheckInAreaDetailRequestData souvenirAreaResult;
  SouvenirCheckInLimitedAreaDetailRequestData limitedAreaResult;
  std::vector<CheckInAreas> areas;
  int selectedAreaID = 0;
  bool existLimitedArea = false;
  // Runs when the dialog closes.
  Action onReloadCallback;
  Ref<Item> topTransform;
};
Task<> OpenAllSouvenirDialog(SouvenirAddendum addendum);
Task<> OpenSouvenirMemoryDialog(Ref<Item> topTransform);
Task<> OpenSouvenirCheckInPresentDialog(Ref<Item> topTransform);
// Lets the user choose the friend who is to get `souvenir`.
Task<> OpenSouvenirFriendListDialog(Souvenirs souvenir, Ref<Item> topTransform);
Task<> OpenSouvenirCheckInLogsDialog(AsyncAction onBackAction = {}, Ref<Item> topTransform = nullptr);

Task<> OpenToolLinksDialog();

struct ProductCalendarAddendum : IAddendum {
  ProductCalendarRequestData::ProductCalendarResultData result;
};
Task<> OpenProductCalendarDialog(ProductCalendarAddendum addendum);

}  // namespace korvel::checkin
