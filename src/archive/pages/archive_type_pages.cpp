/*
 * Opens the pages for the single kinds and fills their sections. `Build` takes everything it shows
 * from the tables, so it awaits them before anything else.
 */
#include "archive/pages/archive_type_pages.h"

#include "app/main_scene_presenter.h"

namespace korvel::archive {

Task<> OpenArchiveCharacter(ArchiveAddendum addendum) {
  return Main().ChangeScreen<ArchiveCharacterPresenter>(std::move(addendum));
}

Task<> OpenArchiveMecha(ArchiveAddendum addendum) {
  return Main().ChangeScreen<ArchiveMechaPresenter>(std::move(addendum));
}

Task<> OpenArchiveOther(ArchiveAddendum addendum) {
  return Main().ChangeScreen<ArchiveOtherPresenter>(std::move(addendum));
}

Task<> OpenArchiveSd(ArchiveAddendum addendum) { return Main().ChangeScreen<ArchiveSdPresenter>(std::move(addendum)); }

Task<> ArchiveTypeSections::SetPickupData(PickupData pickup, OpenEntry openDetail) {
  pickupView->onInfoButton.Subscribe(this, std::move(openDetail));
  // The panel is shown only after this wait, so it never appears with half of its pictures.
  co_await pickupView->SetDataAsync(std::move(pickup), false);
  pickupView->setVisible(true);
}

Task<> ArchiveTypeView::Build(ArchiveAssetType type, Ids recommended, OpenEntry openDetail) {
  co_await AwaitTables(this);
  SetUpFrame(type);
  const auto pickup = Archive().GetPickData(type);
  frame->emptyState->setVisible(!pickup);
  // Not awaited: the two rows fill while the pickup's pictures load. Without a pickup the empty
  // state shows, yet the rows are filled all the same.
  if (pickup) sections->SetPickupData(*pickup, openDetail);
  sections->updateList->Fill(Archive().GetUpdateInfos(type), openDetail);
  sections->recommendList->Fill(Archive().GetRecommendInfos(type, recommended), openDetail);
}

}  // namespace korvel::archive
