/*
 * Shows the details of a spot and carries out what its buttons offer, above all the check-in. The
 * spot is fetched before the popup opens and is read from the addendum from then on. Whether a
 * check-in is possible is worked out once for display and tested again at each press, since the
 * user may have moved. After a check-in that brought a souvenir the popup closes behind the
 * effect; otherwise it is replaced by a newly fetched one.
 */
#include "checkin/spot/detail_popup_presenter.h"

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "api/bodies/kpis.h"
#include "checkin/location/check_location_service.h"
#include "checkin/results/result_dialogs.h"
#include "checkin/spot/check_in_error_dialog.h"
#include "contracts/checkin.h"
#include "framework/device/log_utility.h"
#include "framework/services/client_time_manager.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "platform/device/native_dialogs.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

using DetailPresenter = SouvenirDetailPopupDialogPresenter;

// Empty when the spot has neither a map nor a location.
QString MapUrl(const SouvenirAreaDetail& spot) {
  // The spot's own map address wins over its location.
  if (!spot.my_map_url.isEmpty() || spot.locations.empty()) return spot.my_map_url;
  const SouvenirLocations& first = spot.locations.front();
  // The name is percent-encoded, so that spaces or an ampersand in it cannot break the address.
  // The encoded bytes are plain ASCII, which `fromLatin1` takes over unchanged.
  return Format(GetText("SouvenirDetail-OpenMapURL-Format"), first.latitude, first.longitude,
                QString::fromLatin1(QUrl::toPercentEncoding(spot.name)));
}

}  // namespace

Task<std::optional<DetailPresenter::Addendum>> DetailPresenter::FetchDataAsync(int checkinId) {
  const auto answer = co_await Accepted(Api().Request<SouvenirCheckInsGetDetailRequestData>(
      ApiPaths::CheckInsGetDetail, SouvenirCheckInsGetDetailFormData{.CheckinId = checkinId}));
  // An id of 0 stands for no result; `FetchAndOpen` then opens nothing.
  if (answer.result.checkIn->check_in_id == 0) co_return std::nullopt;
  co_return Addendum{.dialogData = answer.result.checkIn};
}

Task<> DetailPresenter::FetchAndOpen(int checkinId, Addendum options) {
  const auto fetched = co_await FetchDataAsync(checkinId);
  if (!fetched) co_return;
  // Only the fetched data is replaced, so the locks, callback and other options set by the caller
  // survive.
  options.dialogData = fetched->dialogData;
  co_await DialogManager::ChangeScreen<DetailPresenter>(std::move(options));
}

Task<> DetailPresenter::Initialized() {
  CheckNowLocation();
  // A snapshot for the view and for the later choice of message; it does not decide whether a
  // press may check in.
  isCheckInEnabled_ =
      !addendum->lockCheckInByClose && !addendum->lockCheckInByLog && TodaysCheckInExecutable() && InGeoArea(Data());
  view->SetUpView(*addendum, isCheckInEnabled_);
  if (addendum->isOpenSpotDetail) {
    view->ShowSpotDetail(false);
  } else {
    view->ShowSouvenirDetail(false);
  }
  // The log carries the user's position, so it is not sent while `IsNotAgreement()` holds.
  if (!addendum->lockCheckInByLog && !IsNotAgreement()) SendViewLog();

  view->OnClickedOpenMapButtonEvent.Subscribe(this, &DetailPresenter::OnClickOpenMapButton);
  view->OnClickedShareButtonEvent.Subscribe(this, &DetailPresenter::OnClickShareButton);
  view->OnClickedCheckInButtonEvent.Subscribe(this, &DetailPresenter::OnClickCheckInButton);
  view->OnClickedPresentButtonEvent.Subscribe(this, &DetailPresenter::OnClickPresentButton);
  co_return;
}

bool DetailPresenter::TodaysCheckInExecutable() const {
  // The day is judged by the server's clock, not the device's. `InUnusedGeoArea` lifts the daily
  // limit.
  return !HasCheckedInOnDayOf(Data(), ServerNow()) || InUnusedGeoArea(Data());
}

void DetailPresenter::SendViewLog() const {
  const auto& service = CheckLocationService::Instance();
  // Nothing waits for the answer, and `noLoading` is set, as the user did not ask for this
  // request.
  Api().Request(
      ApiPaths::KPIsSendLog,
      KPIsCheckInsSendLogFormData{
          .CheckinId = Data().check_in_id, .Latitude = service.LateLatitude(), .Longitude = service.LateLongitude()},
      {.noLoading = true});
}

void DetailPresenter::OnClickCheckInButton() {
  // The order of these tests decides which message appears when several reasons apply. A popup
  // locked by the log ends the press without one.
  if (IsNotAgreement()) return ShowNotAgreementMessage();
  if (addendum->lockCheckInByLog) return;
  if (addendum->lockCheckInByClose) return ShowCheckInMessage("SouvenirDetail-CheckInMessage-Failed-IsClose");
  if (!TodaysCheckInExecutable()) return ShowCheckInMessage("SouvenirDetail-CheckInMessage-Failed-LimitDays");
  if (InGeoArea(Data())) {
    ExecuteCheckIn();
    return;
  }
  DialogManager::ChangeScreen<CheckInErrorDialogPresenter>(
      {.content = GetText(isCheckInEnabled_ ? "SouvenirDetail-CheckInMessage-Failed-AreaLeft-Active"
                                            : "SouvenirDetail-CheckInMessage-Failed-AreaLeft")});
}

Task<> DetailPresenter::ExecuteCheckIn() {
  const auto result = co_await ConfirmAndCheckIn(addendum->dialogData);
  SouvenirCheckInResultAddendum outcome{.spotData = addendum->dialogData, .resultData = result};
  // With no souvenir gained there is no effect to show, so 0 leads to the plain result and 1 or
  // more to the effect.
  if (result.get_present_num >= 1) {
    // The callback holds `self` because it runs only when the next dialog closes; the view may be
    // gone by then, which `CloseAfterCheckIn` tests.
    outcome.callbackDetailClose = [self = Shared(this)] { self->CloseAfterCheckIn(); };
    DialogManager::ChangeScreen<SouvenirCheckInEffectDialogPresenter>(std::move(outcome));
  } else {
    outcome.callbackDetailClose = [self = Shared(this)] { self->ReopenAfterCheckIn(); };
    DialogManager::ChangeScreen<SouvenirCheckInOnlyResultDialogPresenter>(std::move(outcome));
  }
}

void DetailPresenter::CloseAfterCheckIn() {
  if (view) view->Close();
  Invoke(addendum->onCheckInCallback);
}

Task<> DetailPresenter::ReopenAfterCheckIn() {
  if (view) view->Close(true);
  // Fetched anew, so that the popup shows the spot as it is after the check-in. The callback below
  // follows even if nothing was found to open.
  co_await FetchAndOpen(Data().check_in_id);
  Invoke(addendum->onCheckInCallback);
}

Task<> DetailPresenter::OnClickOpenMapButton() {
  const QString url = MapUrl(Data());
  if (co_await ConfirmOpenOutsideWith(url, GetText("DialogOpenMapURL"))) {
    LogUtility::Print(this, "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  }
}

void DetailPresenter::OnClickShareButton() const { ShareSheet::Share(Data().share_text); }

Task<> DetailPresenter::OnClickPresentButton() {
  if (Data().present_num < 1) co_return ShowCheckInMessage("SouvenirDetail-PresentMessage-Failed-NotEnough");
  // The popup closes only when the present flow reports true, and otherwise stays for another try.
  if (co_await OpenPresentFlow(Data().souvenir_id, addendum->topTransform)) view->Close();
}

}  // namespace korvel::checkin
