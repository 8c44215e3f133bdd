/*
 * Shows the check-in home and opens the area collections, memories, presents and log from it. The
 * server's reply in the addendum is the state they share: ShowHome, InitBanner and OpenCollection
 * read it, and ReloadView replaces it. It must be there before the dialog opens, so
 * OpenSouvenirCheckInTopDialog fetches first and changes the screen afterwards. The walk-through
 * and the permission follow from the callback given to OpenDialog.
 */
#include "checkin/top/check_in_top_presenter.h"

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "framework/device/log_utility.h"
#include "framework/shared/refusal.h"

namespace korvel::checkin {

using TopPresenter = SouvenirCheckInTopDialogPresenter;

Task<SouvenirTopAddendum> TopPresenter::FetchCheckInHomeData() {
  const auto answer = co_await Accepted(Api().Request<SouvenirHomeRequestData>(ApiPaths::CheckInHome));
  co_return SouvenirTopAddendum{.reqData = answer};
}

Task<> TopPresenter::Initialized() {
  ShowHome();
  view->OnClickAreaButtonEvent.Subscribe(this, &TopPresenter::OpenAreaDetail);
  RegisterClickListener(view->limitedAreaButton, this, &TopPresenter::OpenLimitedAreaDetail);
  RegisterClickListener(view->memoryButton, this, &TopPresenter::OpenMemoryList);
  RegisterClickListener(view->presentButton, this, &TopPresenter::OnClickPresent);
  RegisterClickListener(view->logButton, this, &TopPresenter::OnClickLogButton);
  InitBanner();

  view->footer->ForeverIgnoreActiveCloseButton();
  view->footer->OnClickBackButton(this, &TopPresenter::OnClickBackButton);
  view->helpButton->Initialized(HelpType::ToolCheckIn);
  // Given as a callback instead of being called here, because it may put dialogs of its own over
  // this one.
  view->OpenDialog([this] { CheckWalkThrough(); });
  co_return;
}

void TopPresenter::ShowHome() {
  view->UpdateAreas(Home().areas);
  view->ExistLimitedArea(Home().is_limited);
  view->ExistMemory(Home().is_memory);
}

Task<> TopPresenter::ReloadView() {
  // Only the reply is taken over. Assigning the whole addendum would wipe onBackAction, which a
  // fresh fetch leaves empty.
  addendum->reqData = (co_await FetchCheckInHomeData()).reqData;
  ShowHome();
}

Task<> TopPresenter::OnClickBackButton() {
  // Closes the view when the coroutine ends, so the back action runs while the dialog is still
  // open, and the dialog closes even if that action throws.
  const ScopeGuard close([this] { view->Close(); });
  co_await Invoke(addendum->onBackAction);
}

Task<> TopPresenter::OpenAreaDetail(int areaID) {
  const auto answer = co_await Accepted(Api().Request<SouvenirCheckInAreaDetailRequestData>(
      ApiPaths::CheckInAreaDetail, SouvenirFormData{.AreaID = areaID}));
  // Opened only once the reply has come, with the tapped area as the selected one.
  OpenCollection({.souvenirAreaResult = answer, .selectedAreaID = areaID});
}

Task<> TopPresenter::OpenLimitedAreaDetail() {
  const auto answer = co_await Accepted(Api().Request<SouvenirCheckInLimitedAreaDetailRequestData>(
      ApiPaths::CheckInLimitedAreaDetail, SouvenirLimitedAreaFormData{.active = true}));
  // The limited areas have no area id of their own to select, so a fixed constant takes its place.
  OpenCollection({.limitedAreaResult = answer, .selectedAreaID = SouvenirAddendum::LimitedAreaID});
}

// Adds what both kinds of collection need from the home's reply; the caller has filled in the
// result and the selection.
void TopPresenter::OpenCollection(SouvenirAddendum collection) {
  collection.areas = Home().areas;
  collection.existLimitedArea = Home().is_limited;
  // Holds the presenter alive for as long as the collection may ask for a reload, which fetches
  // the home again and redraws it.
  collection.onReloadCallback = [self = Shared(this)] { self->ReloadView(); };
  collection.topTransform = view;
  OpenAllSouvenirDialog(std::move(collection));
}

void TopPresenter::OpenMemoryList() const { OpenSouvenirMemoryDialog(view); }

void TopPresenter::OnClickPresent() const {
  LogUtility::Log("clicked present");
  OpenSouvenirCheckInPresentDialog(view);
}

void TopPresenter::OnClickLogButton() const { OpenSouvenirCheckInLogsDialog({}, view); }

Task<> OpenSouvenirCheckInTopDialog(AsyncAction onBackAction) {
  // If the fetch throws, no dialog opens and the back action is dropped unused.
  SouvenirTopAddendum addendum = co_await TopPresenter::FetchCheckInHomeData();
  addendum.onBackAction = std::move(onBackAction);
  co_await DialogManager::ChangeScreen<TopPresenter>(std::move(addendum));
}

}  // namespace korvel::checkin
