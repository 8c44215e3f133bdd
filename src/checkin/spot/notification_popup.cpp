/*
 * Asks the server which spots belong to the tags the user is in, and offers them one after another
 * in a single dialog. FetchDataAsync filters the answer into a list that is never empty, and
 * ShowCurrent draws the entry at currentIndex_. Closing an offer and finishing a check-in both
 * lead to CheckViewClose, which steps to the next entry or closes the view after the last one.
 */
#include "checkin/spot/notification_popup.h"

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "api/bodies/kpis.h"
#include "checkin/location/check_location_service.h"
#include "checkin/results/result_dialogs.h"
#include "contracts/checkin.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/device/wall_clock.h"
#include "platform/text/text_table.h"
#include "platform/ui/animator.h"

namespace korvel::checkin {
namespace {

using PopupView = SouvenirCheckInNotificationPopupDialogView;
using PopupPresenter = SouvenirCheckInNotificationPopupDialogPresenter;

// Unlike the detail pop-up: by the device's clock, and once a day whatever the circle.
bool TodaysCheckInExecutable(const SouvenirAreaDetail& spot) { return !HasCheckedInOnDayOf(spot, WallClock::Now()); }

// Sends the position of the spot's first circle, whichever circle the user is in. Nothing waits
// for the reply, so the pop-up is not held up by it.
void ReportGeoAreaIn(const SouvenirAreaDetail& spot, const QString& tagName) {
  if (spot.locations.empty() || tagName.isEmpty()) return;
  Api().Request(ApiPaths::KPIsGeoAreaIn,
                KPIsGeoAreaInFormData{.GeoAreaTagName = tagName,
                                      .GeoAreaName = spot.name,
                                      .Latitude = spot.locations.front().latitude,
                                      .Longitude = spot.locations.front().longitude},
                {.noLoading = true});
}

}  // namespace

void PopupView::Initialized() {
  RegisterClickListener(checkInButton, OnClickedCheckInButtonEvent);
  RegisterClickListener(closeButton, OnClickedCloseButtonEvent);
}

void PopupView::SetUpView(const SouvenirAreaDetail& spot, bool checkInEnabled) {
  spotName->SetText(spot.name);
  ShowServerPicture(spotImage, spot.img);
  checkInMarquee->SetText(CheckInMarquee(spot));
  // Muted only, where the detail pop-up turns interactable off: OnClickCheckInButton has a message
  // for each reason that a check-in is not possible.
  checkInButton->muted = !checkInEnabled;
}

Task<> PopupView::DummyClose() {
  const auto states = animator.As<Animator>();
  // Without an animator the task is already complete, so the next offer follows at once.
  return states ? states->PlayToEnd("Close") : Completed();
}

Task<std::optional<PopupPresenter::Addendum>> PopupPresenter::FetchDataAsync() {
  if (!IsInsideGeoArea()) co_return std::nullopt;
  // Copied before the request, because `place` below indexes the list that was sent. The service's
  // own list may have changed by the time the answer arrives.
  const std::vector<QString> tags = CheckLocationService::Instance().TagNames();
  const auto answer = co_await Api().Request<SouvenirCheckInsGetDetailsByGeoAreaTagsRequestData>(
      ApiPaths::CheckInsGetDetailsByGeoAreaTags, SouvenirCheckInsGetDetailsByGeoAreaTagsFormData{.GeoAreaNames = tags});

  Addendum offer;
  for (const auto& [place, spot] : EntriesInPlace(answer.result.checkIns)) {
    if (!TodaysCheckInExecutable(*spot) || spot->IsUnderMaintenance()) continue;
    // With two tags sent, place 1 takes the second tag, while place 2 is out of range and gets an
    // empty one, for which ReportGeoAreaIn sends nothing.
    offer.checkIns.push_back({spot, std::cmp_less(place, tags.size()) ? tags[place] : QString()});
  }
  // An empty offer must not get as far as the dialog, since Current() reads entry 0 with at(),
  // which throws on an empty list.
  if (offer.checkIns.empty()) co_return std::nullopt;
  co_return offer;
}

Task<> PopupPresenter::Initialized() {
  ShowCurrent();
  view->OnClickedCheckInButtonEvent.Subscribe(this, &PopupPresenter::OnClickCheckInButton);
  view->OnClickedCloseButtonEvent.Subscribe(this, &PopupPresenter::CheckViewClose);
  co_return;
}

void PopupPresenter::ShowCurrent() {
  const auto& [spot, tagName] = Current();
  // Worked out anew for each entry as it comes up, since the day and the user's position may have
  // changed since the fetch.
  view->SetUpView(*spot, TodaysCheckInExecutable(*spot) && InGeoArea(*spot));
  ReportGeoAreaIn(*spot, tagName);
}

void PopupPresenter::OnClickCheckInButton() {
  // While CheckViewClose plays the closing animation, the index still points at the offer being
  // left, so a click then would check in at the wrong moment.
  if (goingOn_.Busy()) return;
  const SouvenirAreaDetail& spot = *Current().data;
  // Comes first because InGeoArea is false for every spot when there is no location service, and
  // the user would be told of having left the area.
  if (IsNotAgreement()) {
    ShowNotAgreementMessage();
  } else if (!TodaysCheckInExecutable(spot)) {
    ShowCheckInMessage("SouvenirDetail-CheckInMessage-Failed-LimitDays");
  } else if (InGeoArea(spot)) {
    ExecuteCheckIn();
  } else {
    ShowCheckInMessage("SouvenirDetail-CheckInMessage-Failed-AreaLeft");
  }
}

Task<> PopupPresenter::ExecuteCheckIn() {
  const Spot spot = Current().data;
  // When the user declines or the server refuses, this throws and the rest is skipped, so the same
  // offer stays up.
  const auto result = co_await ConfirmAndCheckIn(spot);
  // Holds the presenter alive until the dialog opened below calls back.
  const Action goOn = [self = Shared(this)] { self->CheckViewClose(); };
  if (result.get_present_num >= 1) {
    DialogManager::ChangeScreen<SouvenirCheckInEffectDialogPresenter>(
        {.spotData = spot, .resultData = result, .callbackDetailClose = goOn});
  } else {
    OpenMessageDialog({.content = GetText("SouvenirDetail-CheckInMessage-Result-Overflow"), .Callback = goOn});
  }
}

Task<> PopupPresenter::CheckViewClose() {
  const auto turn = goingOn_.Enter();
  // With three entries, index 1 gives 2 >= 3, which is false, so the third is shown next; index 2
  // gives 3 >= 3 and closes the view for good.
  if (currentIndex_ + 1 >= addendum->checkIns.size()) co_return view->Close();
  co_await view->DummyClose();
  OpenNextPopup();
}

void PopupPresenter::OpenNextPopup() {
  // Steps on before ShowCurrent, which reads the entry through this index. The view is the same
  // one, filled again and reopened.
  ++currentIndex_;
  ShowCurrent();
  view->WaitOpen();
}

Task<> OpenSouvenirCheckInNotificationPopup() {
  if (auto offer = co_await PopupPresenter::FetchDataAsync()) {
    DialogManager::ChangeScreen<PopupPresenter>(*std::move(offer));
  }
}

}  // namespace korvel::checkin
