/*
 * Tells the spot dialogs where the user stands and whether a spot has been used today, and sends
 * their check-in and present requests. The questions of position go through HitIds, which looks up
 * the circles hit under the spot's name; without a location service it finds none and they answer
 * false. ConfirmAndCheckIn returns only on success and throws otherwise, so its callers go
 * straight on with the result.
 */
#include "checkin/spot/spot_actions.h"

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "checkin/location/check_location_service.h"
#include "contracts/checkin.h"
#include "framework/dialogs/messages.h"
#include "framework/shared/refusal.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

// A spot's name is its tag in the location master.
std::vector<int> HitIds(const SouvenirAreaDetail& spot) {
  const auto* service = CheckLocationService::Find();
  const auto* ids = service ? service->Tags().Find(spot.name) : nullptr;
  // A copy, which InUnusedGeoArea is free to erase from.
  return ids ? *ids : std::vector<int>();
}

Task<bool> ConfirmOverflow() {
  return AskYesNo({.content = GetText("SouvenirDetail-CheckInMessage-Confirm-Overflow"),
                   .yes = GetText("SouvenirDetail-CheckInConfirm-ButtonLabel-Yes"),
                   .no = GetText("SouvenirDetail-CheckInConfirm-ButtonLabel-No")});
}

}  // namespace

bool IsNotAgreement() { return !CheckLocationService::Find(); }

bool InGeoArea(const SouvenirAreaDetail& spot) {
  // With hits 4 and 7 and a spot whose circles are 7 and 9, the shared 7 makes this true. A hit
  // that is not among the spot's own circles does not count.
  return std::ranges::any_of(HitIds(spot), [&](int id) {
    return std::ranges::count(spot.locations, id, &SouvenirLocations::geo_area_id) > 0;
  });
}

bool HasCheckedInOnDayOf(const SouvenirAreaDetail& spot, DateTime now) {
  // Compares with the start of the day of `now`: a check-in at 23:59 yesterday is too old, one at
  // 00:00 today counts. A spot never visited has time 0, which lies in 1970.
  return DateTime::FromUnixSeconds(spot.checkin_time) >= now.Date();
}

bool InUnusedGeoArea(const SouvenirAreaDetail& spot) {
  // Starts from the circles hit and strikes out the used ones. Hits 4 and 7 with "4" used leave 7,
  // so true; with "4,7" used nothing is left, so false.
  std::vector<int> unused = HitIds(spot);
  for (const QString& piece : spot.geo_area_ids.split(',')) {
    const auto used = ParseInt(piece);
    // One unreadable piece settles the answer, even if an earlier pass has left circles over.
    if (!used) return false;
    std::erase(unused, *used);
  }
  return !unused.empty();
}

QString CheckInMarquee(const SouvenirAreaDetail& spot) {
  return GetText(spot.checkin_time > 0 ? "SouvenirDetail-SpotContent-CheckInButtonMarquee"
                                       : "SouvenirDetail-SpotContent-CheckInButtonMarquee-First");
}

void ShowNotAgreementMessage() {
  OpenMessageDialog({.title = GetText("SouvenirTop-NoticeDialog-NotAgreement-Title"),
                     .content = GetText("SouvenirTop-NoticeDialog-NotAgreement-Content")});
}

void ShowCheckInMessage(const QString& textKey) { OpenMessageDialog({.content = GetText(textKey)}); }

Task<SouvenirCheckInsExecuteResultData> ConfirmAndCheckIn(Spot spot) {
  // Widened to 64 bits so that the sum cannot overflow an int. Holding 9 of at most 10 and getting
  // 2 makes 11 and asks; holding 8 makes exactly 10 and does not.
  const bool overflows = qint64{spot->present_num} + spot->get_present_num > spot->max_present_num;
  if (overflows && !co_await ConfirmOverflow()) throw Cancelled();

  // Read after the question, so the tags and the nearest circle are those of the moment the user
  // agreed. Callers rule out a missing service beforehand with IsNotAgreement.
  const auto& service = CheckLocationService::Instance();
  const auto answer = co_await Api().Request<SouvenirCheckInsExecuteRequestData>(
      ApiPaths::CheckInsExecute,
      SouvenirCheckInsExecuteFormData{.CheckinId = spot->check_in_id,
                                      .GeoAreaTagNames = service.TagNames(),
                                      .GeoAreaId = service.GetNearestGeoAreaId(spot->locations)});
  if (const int status = ResultStatusOf(answer); status != 0) {
    // Has to come before the throw, which leaves the function; callers rely on the user having
    // been told.
    ShowCheckInMessage("SouvenirDetail-CheckInMessage-Failed-Common");
    throw Refused(status);
  }
  co_return answer.result;
}

Task<bool> OpenPresentFlow(int souvenirId, Ref<Item> topTransform) {
  const auto answer = co_await Accepted(Api().Request<SouvenirsGetDetailRequestData>(
      ApiPaths::SouvenirsGetDetail, SouvenirGetDetailFormData{.SouvenirId = souvenirId}));
  // An id of 0 marks a reply without a souvenir, and the friend list is then not opened.
  if (answer.result.souvenir.souvenir_id == 0) co_return false;
  co_await OpenSouvenirFriendListDialog(answer.result.souvenir, topTransform);
  co_return true;
}

}  // namespace korvel::checkin
