/*
 * Fills one series' dialog and lends a row's tiles to a full-page grid and back. The presenter
 * looks the series up, then starts the logo and the rows loading without waiting for either. Tiles
 * change parent instead of being copied, so `displayType_` says which row the grid's tiles came
 * from, and tiles that are still loading follow it. `isMoving_` covers a move from start to end,
 * so that a second tap cannot mix two rows.
 */
#include "archive/series/archive_series_details.h"

#include "archive/detail/archive_detail_presenter.h"
#include "framework/scroll/header_operation.h"
#include "framework/scroll/scroll_view_utility.h"

namespace korvel::archive {
namespace {

// So many lines of a grid appear one by one, and the rest together.
constexpr int kRevealedLines = 3;
constexpr int kRevealFrames = 6;

}  // namespace

void ArchiveSeriesDetailsView::Initialized() {
  gridView->setVisible(false);
  searchButton->Initialized(ArchiveAssetType::Character, true);
  footer->OnClickBackButton(this, &ArchiveSeriesDetailsView::OnClickBack);
  footer->OnClickCloseButton([this] { CloseAll(); });
  RegisterClickListener(backListButton, this, &ArchiveSeriesDetailsView::MoveThumbnails);
  for (const ArchiveAssetType type : kTypes) {
    RegisterClickListener(RowOf(type)->gridButton, this, &ArchiveSeriesDetailsView::OnGridButton, type);
  }
}

Ref<ArchiveTileRow> ArchiveSeriesDetailsView::RowOf(ArchiveAssetType type) const {
  // `type` has to be in `kTypes`, as its position there is the row's index: Character gives 1.
  return rows.at(std::ranges::find(kTypes, type) - kTypes.begin());
}

Task<> ArchiveSeriesDetailsView::SetUpView(SeriesMasterData series) {
  seriesName->SetText(CellText(series.name));
  const QImage logo = co_await LoadSprite(ArchiveAssetType::TitleLogo, series.image);
  imageSeriesBanner->SetImage(logo);
  imageSeriesBannerForGrid->SetImage(logo);
}

Task<> ArchiveSeriesDetailsView::SetUpAllThumbnails(std::vector<CategoryThumbData> categories, OpenEntry openDetail) {
  emptyState->setVisible(std::ranges::all_of(categories, &Thumbnails::empty, &CategoryThumbData::thumbnails));
  for (const CategoryThumbData& category : categories) {
    // Not awaited, so the next row can start while this one fills. The task has its own copy of
    // the thumbnails, since `categories` may be gone before the last tile is made.
    SetThumbnail(category.thumbnails, category.assetType, openDetail);
    co_await Delay(static_cast<double>(category.thumbnails.size()));
  }
}

Task<> ArchiveSeriesDetailsView::SetThumbnail(Thumbnails infos, ArchiveAssetType type, OpenEntry openDetail) {
  for (const ThumbnailInfo& info : infos) {
    const auto tile = RowOf(type)->AddTile(info, openDetail);
    // A tile that loads while its row is on loan joins the others in the grid.
    if (type == displayType_) MoveToGrid(tile);
    co_await Delay(1);
  }
}

void ArchiveSeriesDetailsView::MoveToGrid(const Ref<ArchiveThumbnailView>& tile) const {
  SetParent(tile, gridLayout);
  tile->setSize(GridCellSize(displayType_));
}

Task<> ArchiveSeriesDetailsView::OnGridButton(ArchiveAssetType type) {
  if (isMoving_) co_return;
  const ScopeGuard moving = RaiseFlag(isMoving_);
  const ScopeGuard motion = FrameClock::Instance().BeginMotion();
  gridLabel->SetText(RowOf(type)->label->Text());
  gridColumns = GridColumnCount(gridLayout->width(), GridCellSize(type).width(), gridSpacing);
  gridView->setVisible(true);
  ScrollViewUtility::ScrollToTop(gridScrollView);
  gridAnimator->Play("ShowGrid", 0, [this] { baseScrollView->setVisible(false); });
  co_await Delay(millisecondReplaceParentInShow);

  // Set before the tiles move, because MoveToGrid sizes them by it. With no wait between this and
  // the loop, a tile is either in the row already and moved here, or comes later and is moved by
  // SetThumbnail.
  displayType_ = type;
  for (const auto& tile : Children<ArchiveThumbnailView>(RowOf(type)->content)) MoveToGrid(tile);
  co_await RevealGrid();
  LetHeaderScroll(gridScrollView);
}

Task<> ArchiveSeriesDetailsView::RevealGrid() {
  const auto tiles = Children(gridLayout);
  for (const Ref<Item>& tile : tiles) tile->setOpacity(0);
  int revealed = 0;
  for (const Ref<Item>& tile : tiles) {
    tile->setOpacity(1);
    // With 4 columns and 20 tiles it pauses after tiles 4, 8 and 12, and tiles 13 to 20 then
    // appear at once. `gridColumns` must not be 0.
    if (++revealed % gridColumns == 0 && revealed <= kRevealedLines * gridColumns) co_await DelayFrames(kRevealFrames);
  }
}

Task<> ArchiveSeriesDetailsView::MoveThumbnails() {
  if (isMoving_ || displayType_ == ArchiveAssetType::None) co_return;
  const ScopeGuard moving = RaiseFlag(isMoving_);
  baseScrollView->setVisible(true);
  // Started here and awaited further down: the tiles go home while the animation runs, and the
  // grid is hidden after its end.
  const Task<> hiding = gridAnimator->PlayToEnd("HideGrid");
  co_await Delay(millisecondReplaceParentInHide);

  // Cleared before the tiles go back, so that those still loading stay in their row from now on.
  const ArchiveAssetType type = std::exchange(displayType_, ArchiveAssetType::None);
  for (const auto& tile : Children<ArchiveThumbnailView>(gridLayout)) RowOf(type)->Take(tile, type);
  LetHeaderScroll(baseScrollView);
  co_await hiding;
  gridView->setVisible(false);
}

void ArchiveSeriesDetailsView::LetHeaderScroll(const Ref<ScrollView>& scroll) const {
  if (headerOperation) headerOperation->ChangeScrollRect(scroll);
}

void ArchiveSeriesDetailsView::OnClickBack() {
  if (isMoving_ || displayType_ != ArchiveAssetType::None) {
    // During a move this call returns at once, so the tap neither closes the dialog nor starts a
    // second move.
    MoveThumbnails();
  } else {
    onBackButton.Raise();
    Close();
  }
}

Task<> ArchiveSeriesDetailsPresenter::Initialized() {
  const SeriesMasterData* series = Archive().GetSeriesData(addendum->seriesId);
  if (!series) co_return view->Close(true);
  view->SetUpView(*series);
  InitializeThumbnailData();
  view->onBackButton.Subscribe(view, addendum->closeDetail);
  view->OpenDialog(addendum->closePreviousDialog);
}

void ArchiveSeriesDetailsPresenter::InitializeThumbnailData() {
  std::vector<CategoryThumbData> categories;
  for (const ArchiveAssetType type : ArchiveSeriesDetailsView::kTypes) {
    categories.emplace_back(type, Archive().GetSeriesThumbnailInfos(type, addendum->seriesId));
  }
  view->SetUpAllThumbnails(std::move(categories),
                           std::bind_front(&ArchiveSeriesDetailsPresenter::OpenDetailAsync, this));
}

Task<> ArchiveSeriesDetailsPresenter::OpenDetailAsync(ArchiveAssetType type, int id) {
  // Fetched before the footer and the view are touched, so a fetch that throws leaves this dialog
  // as it was.
  ArchiveDetailAddendum detail = co_await FetchDetail(type, id, ClickArea());
  view->footer->OnceIgnoreActiveCloseButton();
  OpenArchiveDetail(InPlaceOf(view, std::move(detail)));
}

}  // namespace korvel::archive
