/*
 * Fetches the souvenirs offered for a present, shows them as icons and keeps the order in which
 * they are tapped. A tap goes from the icon to the presenter, which changes `selectedIDs_` and
 * hands the whole list back to the view, so badges and dimming are redrawn from that list. The
 * present button passes the chosen souvenirs to the friend list, with a callback that fetches
 * everything again after a present was sent.
 */
#include "checkin/presents/present_selection.h"

#include "api/api_request_manager.h"
#include "checkin/guides/walk_throughs.h"
#include "checkin/pieces/close_to_top.h"
#include "checkin/presents/present_sending.h"
#include "contracts/checkin.h"
#include "framework/shared/refusal.h"
#include "framework/shared/rows.h"

namespace korvel::checkin {

using PresentPresenter = SouvenirCheckInPresentDialogPresenter;

void SouvenirCheckInPresentDialogView::InitSouvenirBlocks(const std::vector<Souvenirs>& souvenirs,
                                                          const std::function<void(Icon)>& onClick) {
  const auto bind = [&](const Icon& icon, const Souvenirs& souvenir) {
    icon->SetSouvenir(souvenir);
    icon->ButtonCliked(onClick);
    // The tooltip is shared, so a long tap makes the held icon raise this event and fill in its
    // own texts. The id is ignored, since the handler already holds the icon.
    icon->OnOpenTooltipEvent.Subscribe(this, [this, icon](int) {
      tooltip->SetDetail(icon->CaughtData().institution_name);
      tooltip->SetPrefecture(icon->CaughtData().prefecture_name);
    });
    tooltip->AttachLongTapEvent(icon->souvenirButton, [icon] { icon->SetTooltipText(); });
  };
  souvenirAllInstances_ = FillRows(iconGrid, iconTemplate, souvenirs, bind, listIsEmpty);
  ShowSelection({});
}

void SouvenirCheckInPresentDialogView::ShowSelection(const std::vector<Icon>& selected) {
  selectedCount = static_cast<int>(selected.size());
  presentButton->interactable = !selected.empty();
  // Treats each icon as unselected first and enables the selected ones afterwards; the other way
  // round, a full selection would dim its own icons. With a limit of 5, four selected icons leave
  // the rest enabled, and the fifth dims them.
  for (const Icon& icon : souvenirAllInstances_) {
    if (selectedCount < maxSelectSouvenirCount) {
      icon->SetEnabledState(false);
    } else {
      icon->SetDisableState();
    }
  }
  for (int number = 0; const Icon& icon : selected) {
    icon->SetEnabledState(true);
    icon->SetBadgeNumber(++number);
  }
}

Task<SouvenirPresentAddendum> PresentPresenter::FetchPresentList() {
  const auto answer = co_await Accepted(Api().Request<SouvenirPresentRequestData>(ApiPaths::GetPresentableSouvenirs));
  co_return SouvenirPresentAddendum{.reqData = answer};
}

Task<> PresentPresenter::Initialized() {
  ShowSouvenirs();
  RegisterClickListener(view->presentButton, this, &PresentPresenter::OpenFriendList);
  WireCloseToTop(view, addendum->topTransform);
  view->helpButton->Initialized(HelpType::None);
  view->OpenDialog([] {
    using WalkThrough = SouvenirPresentWalkThroughPopupPresenter;
    if (!WalkThrough::HasBeenSeen()) DialogManager::ChangeScreen<WalkThrough>();
  });
  co_return;
}

void PresentPresenter::ShowSouvenirs() {
  // The selection refers to icons that are about to be replaced, so it has to be emptied with
  // them.
  selectedIDs_.clear();
  view->InitSouvenirBlocks(addendum->reqData.result.souvenirs,
                           [this](const Ref<SouvenirIconView>& icon) { OnClickSouvenirBlock(icon); });
}

Task<> PresentPresenter::ReloadView() {
  // Only `reqData` is taken over: the fetched addendum has no `topTransform`, and the present one
  // must stay.
  addendum->reqData = (co_await FetchPresentList()).reqData;
  ShowSouvenirs();
}

void PresentPresenter::OnClickSouvenirBlock(const Ref<SouvenirIconView>& icon) {
  // A second tap deselects, and the later icons move up: after A, B, C, a tap on B leaves A and C
  // as 1 and 2. `wasSelected` keeps the erased icon from being added again at once. A sixth icon
  // is ignored when the limit is 5.
  const bool wasSelected = std::erase(selectedIDs_, icon) > 0;
  if (!wasSelected && std::ssize(selectedIDs_) < view->maxSelectSouvenirCount) selectedIDs_.push_back(icon);
  view->ShowSelection(selectedIDs_);
}

void PresentPresenter::OpenFriendList() {
  SouvenirFriendListAddendum present{.onReloadCallback = [self = Shared(this)] { self->ReloadView(); },
                                     .topTransform = addendum->topTransform};
  for (const auto& icon : selectedIDs_) present.selectedSouvenirs.push_back(icon->CaughtData());
  SouvenirFriendListDialogPresenter::FetchAndOpen(std::move(present));
}

Task<> OpenSouvenirCheckInPresentDialog(Ref<Item> topTransform) {
  SouvenirPresentAddendum addendum = co_await PresentPresenter::FetchPresentList();
  addendum.topTransform = topTransform;
  co_await DialogManager::ChangeScreen<PresentPresenter>(std::move(addendum));
}

}  // namespace korvel::checkin
