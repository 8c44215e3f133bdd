/*
 * Fills a two-page dialog from one spot's record, with the spot and its check-in controls on one
 * page and its souvenir on the other. Clicks on the map, share, check-in and present buttons leave
 * as events for a subscriber to act on. SetUpView writes the ordinary state first and lets
 * SetMaintenanceMode overwrite the check-in button last, so that order has to stay.
 */
#include "checkin/spot/detail_popup_view.h"

#include "framework/services/url_texture_cache_service.h"
#include "framework/shared/tabs.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

// Uses just the dates that the maintenance type vouches for: both, none, or the end alone. A spot
// that is not under maintenance gives an empty string.
QString MaintenanceText(const SouvenirAreaDetail& spot) {
  using enum SouvenirAreaDetail::MaintenanceTypes;
  const QString start = ReformatDate(spot.maintenance_start_date, DateTime::kDatePattern);
  const QString end = ReformatDate(spot.maintenance_end_date, DateTime::kDatePattern);
  switch (spot.GetMaintenanceType()) {
    case START_END_DEFINED:
      return GetText("Souvenir-Suspended-Start-End-Defined", start, end);
    case END_UNDEFINED:
      return GetText("Souvenir-Suspended-End-Undefined");
    case START_UNDEFINED:
      return GetText("Souvenir-Suspended-Start-Undefined", end);
    case NOT_MAINTENANCE:
      break;
  }
  return {};
}

}  // namespace

void SouvenirDetailPopupDialogView::Initialized() {
  RegisterClickListener(openMapButton, OnClickedOpenMapButtonEvent);
  RegisterClickListener(shareButton, OnClickedShareButtonEvent);
  RegisterClickListener(checkInButton, OnClickedCheckInButtonEvent);
  RegisterClickListener(presentButton, OnClickedPresentButtonEvent);
  CloseOnClick(closeButton);
  helpCheckInButton->Initialized(HelpType::SouvenirCheckIn, HelpButton::Opens::Faq);
  snapScrollView->SetScrollAccFactor(kScrollAccFactor);
  // The tabs stand in page order: ShowSpotDetail goes to page 0 and ShowSouvenirDetail to page 1,
  // so reordering them means changing those numbers too.
  BindTabs(snapScrollView, {spotTab, souvenirTab});
}

void SouvenirDetailPopupDialogView::SetUpView(const SouvenirDetailPopupDialogAddendum& model, bool checkInEnabled) {
  const SouvenirAreaDetail& spot = *model.dialogData;
  spotName->SetText(spot.name);
  ShowServerPicture(spotImage, spot.img);
  spotDescription->SetText(spot.detail);
  checkInMarquee->SetText(CheckInMarquee(spot));
  checkInButton->label->SetTextKey(checkInEnabled ? "SouvenirDetail-SpotContent-CheckInButtonLabel"
                                                  : "SouvenirDetail-SpotContent-OutOfRange-CheckInButtonLabel");
  checkInButton->interactable = checkInEnabled;
  showsCheckIn = !model.lockCheckInByLog;
  SetUpSouvenir(spot);
  // Has to follow the button's set-up above, whose label and interactable it replaces. From the
  // log it is skipped, as showsCheckIn is false there anyway.
  if (spot.IsUnderMaintenance() && !model.lockCheckInByLog) SetMaintenanceMode(spot);
}

void SouvenirDetailPopupDialogView::SetUpSouvenir(const SouvenirAreaDetail& spot) {
  // A time of 0 means no check-in here yet. A souvenir that came as a present is known but not
  // earned: checkin_time 0 with receive_num 2 gives known true, earned false.
  isSouvenirEarned = spot.checkin_time > 0;
  isSouvenirKnown = isSouvenirEarned || spot.receive_num > 0;
  // An unknown souvenir's picture is not even asked for, and the description below gives a stock
  // text instead of the real one.
  if (isSouvenirKnown) ShowServerPicture(souvenirImage, spot.souvenir_img);
  souvenirDescription->SetText(isSouvenirKnown ? spot.souvenir_detail
                                               : GetText("SouvenirDetail-SouvenirContent-UnknownSouvenirDescription"));
  presentableCount->SetText(GetText("SouvenirDetail-SouvenirContent-PresentableFormat", spot.present_num));
  receivedCount->SetText(GetText("SouvenirDetail-SouvenirContent-RecievedFormat", spot.receive_num));
  presentButton->muted = spot.present_num < 1;
}

void SouvenirDetailPopupDialogView::SetMaintenanceMode(const SouvenirAreaDetail& data) {
  isUnderMaintenance = true;
  checkInButton->label->SetTextKey("Souvenir-Suspended-Button");
  checkInButton->interactable = false;
  maintenanceText->SetText(MaintenanceText(data));
}

// The page is set first, since RefreshPage takes no page number of its own.
void SouvenirDetailPopupDialogView::ShowPage(int page, bool isPlayAnimation) {
  snapScrollView->page = page;
  snapScrollView->RefreshPage(isPlayAnimation);
}

}  // namespace korvel::checkin
