#pragma once

#include "archive/pieces/archive_tiles.h"
#include "archive/search/archive_search_button.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/animator.h"

namespace korvel::archive {

struct ArchiveSeriesAddendum : IAddendum {
  int seriesId = 0;
  // For an opener that hides behind the dialog: the first runs at its back button, the second once it has opened.
  Action closeDetail;
  Action closePreviousDialog;
};

struct CategoryThumbData {
  ArchiveAssetType assetType = ArchiveAssetType::None;
  Thumbnails thumbnails;
};

// A row of tiles for each kind of entry. One row at a time can lend its tiles to a full-page grid.
class ArchiveSeriesDetailsView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(ArchiveSearchButton, searchButton)
  TEMPLATE_FIELD(Label, seriesName)
  TEMPLATE_FIELD(Picture, imageSeriesBanner)
  TEMPLATE_FIELD(Picture, imageSeriesBannerForGrid)
  TEMPLATE_FIELD(ScrollView, baseScrollView)
  TEMPLATE_FIELD(QQuickItem, emptyState)
  // In the order of `kTypes`.
  TEMPLATE_LIST(ArchiveTileRow, rows)
  TEMPLATE_FIELD(QQuickItem, gridView)
  TEMPLATE_FIELD(ScrollView, gridScrollView)
  TEMPLATE_FIELD(QQuickItem, gridLayout)
  TEMPLATE_FIELD(Label, gridLabel)
  TEMPLATE_FIELD(DefaultButton, backListButton)
  TEMPLATE_FIELD(Animator, gridAnimator)
  TEMPLATE_VALUE(qreal, gridSpacing, 20)
  TEMPLATE_VALUE(int, millisecondReplaceParentInShow, 150)
  TEMPLATE_VALUE(int, millisecondReplaceParentInHide, 150)
  VIEW_STATE(int, gridColumns, 1)

 public:
  static constexpr std::array kTypes{ArchiveAssetType::Mecha, ArchiveAssetType::Character, ArchiveAssetType::Other,
                                     ArchiveAssetType::Sd};

  void Initialized() override;
  Task<> SetUpView(SeriesMasterData series);
  // The rows fill side by side, a tile per frame.
  Task<> SetUpAllThumbnails(std::vector<CategoryThumbData> categories, OpenEntry openDetail);

  // The back button is about to close the dialog.
  Event<> onBackButton;

 private:
  Ref<ArchiveTileRow> RowOf(ArchiveAssetType type) const;
  Task<> SetThumbnail(Thumbnails infos, ArchiveAssetType type, OpenEntry openDetail);
  void MoveToGrid(const Ref<ArchiveThumbnailView>& tile) const;
  Task<> OnGridButton(ArchiveAssetType type);
  Task<> RevealGrid();
  Task<> MoveThumbnails();
  void OnClickBack();
  void LetHeaderScroll(const Ref<ScrollView>& scroll) const;

  // Whose tiles the grid holds.
  ArchiveAssetType displayType_ = ArchiveAssetType::None;
  bool isMoving_ = false;
};

class ArchiveSeriesDetailsPresenter : public DialogBasePresenter<ArchiveSeriesDetailsView, ArchiveSeriesAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // The back button leaves the grid first and the dialog next, so one kept entry serves both.
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }
  void InitializeThumbnailData();
  Task<> OpenDetailAsync(ArchiveAssetType type, int id);
};

class ArchiveSeriesDetailsItemThumbView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(Label, name)

 public:
  using Node::Node;

  void SetUpView(Action callback) const { RegisterClickListener(button, std::move(callback)); }
};

// A titled list of wide or slim items, which no screen shows at present.
class ArchiveSeriesDetailsItemThumbsListView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(QQuickItem, list)
  TEMPLATE_ROW(ArchiveSeriesDetailsItemThumbView, wideItem)
  TEMPLATE_ROW(ArchiveSeriesDetailsItemThumbView, slimItem)

 public:
  enum class ItemMode { Wide, Slim };
  using Node::Node;

  // Adds one item.
  Ref<ArchiveSeriesDetailsItemThumbView> SetUpView(ItemMode mode) const {
    return (mode == ItemMode::Wide ? wideItem : slimItem).Instantiate(list);
  }
  void ClearList() const { DestroyChildren(list); }
};

}  // namespace korvel::archive
