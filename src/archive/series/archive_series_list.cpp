/*
 * Shows a button for each series and opens the details of the one that is tapped. The presenter
 * waits for the archive data and then fills the view, which keeps its rows by id in `itemList_`.
 * Sorting moves those rows about instead of building them again.
 */
#include "archive/series/archive_series_list.h"

#include "app/main_scene_presenter.h"
#include "archive/series/archive_series_details.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/shared/rows.h"

namespace korvel::archive {

void ArchiveSeriesListSortButtonView::SetIsSelected(bool isSelected, bool forceClick) const {
  button->selected = isSelected;
  if (isSelected && forceClick) button->Click();
}

void ArchiveSeriesListItemView::SetUpView(int id, const QString& title,
                                          std::function<void(int)> onClickCallback) const {
  button->label->SetText(title);
  RegisterClickListener(button, std::move(onClickCallback), id);
}

void ArchiveSeriesListView::Initialized() {
  searchButton->Initialized(ArchiveAssetType::Character, false);
  for (const auto& sort : {buttonSortAscending, buttonSortDescending}) {
    RegisterClickListener(sort->button, this, &ArchiveSeriesListView::Sort, sort == buttonSortAscending);
    // The listener has to be there first, as the button that is active on start is clicked here.
    sort->SetIsSelected(sort->isActiveOnStart, true);
  }
}

void ArchiveSeriesListView::SetUpView(const MasterTable<SeriesMasterData>& series,
                                      const std::function<void(int)>& onClick) {
  // `emplace` keeps an entry whose id is already there, so the old rows must go first.
  ClearButtonList();
  AddRows(scrollButtonListContent, rowTemplate, series, [&](const auto& row, const auto& entry) {
    row->SetUpView(entry.first, CellText(entry.second.name), onClick);
    itemList_.emplace(entry.first, row);
  });
  emptyState->setVisible(series.empty());
}

void ArchiveSeriesListView::ClearButtonList() {
  itemList_.clear();
  ClearRows(scrollButtonListContent);
}

void ArchiveSeriesListView::Sort(bool isAscending) const {
  // No forced click: Sort is what that click runs, and it would call itself without end.
  buttonSortAscending->SetIsSelected(isAscending, false);
  buttonSortDescending->SetIsSelected(!isAscending, false);
  for (const auto& [id, row] : itemList_) {
    // The map runs from low to high ids. With 3, 5 and 9, moving each to the front gives 9, 5, 3,
    // and moving each to the end gives 3, 5, 9.
    isAscending ? SetAsLastSibling(row) : SetSiblingIndex(row, 0);
  }
}

Task<> ArchiveSeriesListPresenter::Initialized() {
  // The footer returns to a page that already exists without a screen change, which would have removed this view.
  view->EachFrame([this] {
    if (Main().screenName != ScreenName::ArchiveSeriesList) OnDestroy();
  });
  Main().RegisterArchiveTabOnMoveSubPages();
  co_await ArchiveDatainitializedAsync();
  view->SetUpView(Archive().GetSeriesByRelease(), OnClickSeriesListItem);
}

void ArchiveSeriesListPresenter::OnClickSeriesListItem(int id) {
  DialogManager::ChangeScreen<ArchiveSeriesDetailsPresenter>({.seriesId = id});
}

}  // namespace korvel::archive
