/*
 * Shows the check-in spots of one region at a time, with one counter for the region and one for
 * all regions. The presenter's ring knows which region is current, while the view's strip of list
 * pages shows it in the middle page. On a turn the ring moves, the strip slides, the headings
 * change and the region's spots are requested, to be shown when the answer arrives. The first
 * region can use the details in the addendum, and a check-in made in the popup reloads the current
 * region.
 */
#include "checkin/collection/all_souvenir_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/check_ins.h"
#include "checkin/pieces/close_to_top.h"
#include "checkin/spot/detail_popup_presenter.h"
#include "framework/device/log_utility.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/progress.h"
#include "framework/shared/refusal.h"

namespace korvel::checkin {
namespace {

// Zero-based index of the middle page. Its negative is also the offset at which the leftmost page
// is placed.
constexpr int kPageInView = 2;

}  // namespace

void SpotCounterView::Show(qint64 acquired, qint64 total) {
  // The width is put into the format first: a paddingAmount of 2 gives "D2", which turns 3 into
  // "03".
  const QString padded = Format("D{0}", paddingAmount);
  acquiredAmount = ToText(acquired, padded);
  totalAmount = ToText(total, padded);
  progress = Progress(acquired, total);
}

void AllSouvenirDialogView::Initialized() {
  helpButton->Initialized(HelpType::None);
  overallCounter->caption = GetText("Souvenir-CheckInAllAmount");
  for (int place = -kPageInView; const auto& page : Pages()) {
    // The offsets run from -2 to 2, so the middle page lands at 0. With a childWidth of 300 and a
    // spacing of 20 the pages stand at -640, -320, 0, 320 and 640.
    page->setX((baseSnapScroll->childWidth + baseSnapScroll->itemSpacing) * place++);
    page->OnOpenDetailDialogEvent.Forward(this, OnOpenDetailDialogEvent);
    page->OnOpenPrefectureMyMapEvent.Forward(this, OnOpenPrefectureMyMapEvent);
  }
  // The other pages are cleared only when the slide ends, as the page moving out can be seen until
  // then.
  baseSnapScroll->tween.OnEnd.Subscribe(this, &AllSouvenirDialogView::ClearOtherPages);
}

void AllSouvenirDialogView::ChangeTab(const RegionRing& ring) {
  // Needs a ring with at least one page; InitDialog returns before it gets here if there is none.
  const SouvenirRegionGroups& page = ring.Page();
  title->SetText(page.regionName);
  leftButton->label->SetText(ring.Page(-1).regionName);
  rightButton->label->SetText(ring.Page(1).regionName);
  isLimitedPage = page.IsLimited();
  regionalCounter->caption = GetText("Souvenir-CheckInAreaAmount", page.regionName);
  regionalCounter->Show(page.clearNum, page.spotNum);
}

void AllSouvenirDialogView::MoveStrip(bool isRight) { baseSnapScroll->RefreshPage(isRight, true); }

// Looked up on each call and not stored, so it follows the order that the strip's children have at
// that moment.
Ref<SouvenirListView> AllSouvenirDialogView::PageInView() const { return Pages().at(kPageInView); }

void AllSouvenirDialogView::ClearOtherPages() {
  for (const auto& page : Pages()) {
    if (page != PageInView()) page->Clear();
  }
}

Task<> AllSouvenirPresenter::Initialized() {
  view->OnClose.Subscribe(view, addendum->onReloadCallback);
  WireCloseToTop(view, addendum->topTransform);
  view->OnOpenDetailDialogEvent.Subscribe(this, &AllSouvenirPresenter::OpenDetailDialog);
  view->OnOpenPrefectureMyMapEvent.Subscribe(this, &AllSouvenirPresenter::OpenPrefectureMyMap);
  InitDialog();
  co_return;
}

void AllSouvenirPresenter::InitDialog() {
  qint64 cleared = 0;
  qint64 spots = 0;
  for (const CheckInAreas& area : addendum->areas) {
    cleared += area.clear_count;
    spots += std::ssize(area.missions);
  }
  view->overallCounter->Show(cleared, spots);

  ring_ = RegionRing(addendum->areas, addendum->existLimitedArea, addendum->selectedAreaID);
  for (const auto& arrow : {view->leftButton, view->rightButton}) arrow->setVisible(!ring_.Pages().empty());
  // An empty ring has no current page to read, so the list is shown empty and the arrows stay
  // hidden and without listeners.
  if (ring_.Pages().empty()) return view->ShowGroups({});

  RegisterClickListener(view->leftButton, this, &AllSouvenirPresenter::Turn, -1);
  RegisterClickListener(view->rightButton, this, &AllSouvenirPresenter::Turn, 1);
  view->ChangeTab(ring_);
  // The details in the addendum belong to selectedAreaID. If the ring opened on another region
  // they do not fit it, and that region's own are fetched.
  if (ring_.Page().id != addendum->selectedAreaID) {
    ReloadCurrentRegion();
  } else if (ring_.Page().IsLimited()) {
    LoadLimitedArea(addendum->limitedAreaResult.result);
  } else {
    LoadCurrentArea(addendum->souvenirAreaResult.result);
  }
}

void AllSouvenirPresenter::Turn(int steps) {
  // A click while the strip cannot scroll is dropped before the ring moves; otherwise the headings
  // would change without a slide.
  if (!view->baseSnapScroll->CanScroll()) return;
  ring_.Turn(steps);
  // The strip moves before the request goes out, so the answer is written to the page that came in
  // and not to the one that left.
  view->MoveStrip(steps > 0);
  view->ChangeTab(ring_);
  ReloadCurrentRegion();
}

Task<> AllSouvenirPresenter::ReloadCurrentRegion() {
  if (ring_.Page().IsLimited()) {
    const auto answer = co_await loading_.Await(Accepted(Api().Request<SouvenirCheckInLimitedAreaDetailRequestData>(
        ApiPaths::CheckInLimitedAreaDetail, SouvenirLimitedAreaFormData{.active = true})));
    LoadLimitedArea(answer.result);
  } else {
    const auto answer = co_await loading_.Await(Accepted(Api().Request<SouvenirCheckInAreaDetailRequestData>(
        ApiPaths::CheckInAreaDetail, SouvenirFormData{.AreaID = ring_.Page().id})));
    LoadCurrentArea(answer.result);
  }
}

void AllSouvenirPresenter::LoadCurrentArea(const SouvenirCheckInAreaDetailResultData& detail) {
  view->ShowGroups(GroupByPrefecture(detail.checkIns));
  // An empty answer shows an empty list but leaves the counters as they were.
  if (detail.checkIns.empty()) return;

  ring_.Recount(detail);
  // Repeated after the recount, so that the regional counter shows the new numbers.
  view->ChangeTab(ring_);
  qint64 cleared = 0;
  qint64 spots = 0;
  // Replaces the overall sums that InitDialog took from the addendum, now that the current page
  // has been recounted.
  for (const SouvenirRegionGroups& page : ring_.Pages()) {
    cleared += page.clearNum;
    spots += page.spotNum;
  }
  view->overallCounter->Show(cleared, spots);
}

void AllSouvenirPresenter::LoadLimitedArea(const SouvenirCheckInLimitedAreaDetailResultData& detail) {
  // No recount here: both counters keep their values on the limited page.
  view->ShowGroups(GroupLimitedSpots(detail.checkIns));
}

void AllSouvenirPresenter::OpenDetailDialog(const Spot& spot) {
  SouvenirDetailPopupDialogPresenter::FetchAndOpen(
      spot->check_in_id, {.onCheckInCallback = [self = Shared(this)] { self->ReloadCurrentRegion(); },
                          .topTransform = addendum->topTransform});
}

// The address is taken by value because it is used again after the wait, when the sender's string
// may be gone.
Task<> AllSouvenirPresenter::OpenPrefectureMyMap(QString url) {
  if (co_await ConfirmOpenOutsideWith(url, GetText("DialogOpenMapURL"))) {
    LogUtility::Print(this, "OnOpenInBrowser", "loading to browser URL '" + url + "'");
  }
}

Task<> OpenAllSouvenirDialog(SouvenirAddendum addendum) {
  return DialogManager::ChangeScreen<AllSouvenirPresenter>(std::move(addendum));
}

}  // namespace korvel::checkin
