/*
 * Builds the tiles, tile rows and pickup panels that show entries, and sets the sizes they are
 * laid out by. A row creates tiles from its template and starts their loads without waiting, so it
 * is visible before its pictures arrive. Taps travel as a kind and an id through the events of the
 * tile or panel to the `OpenEntry` subscribed there.
 */
#include "archive/pieces/archive_tiles.h"

#include "framework/screens/button_utility.h"
#include "platform/scene/items.h"

namespace korvel::archive {
namespace {

using enum ArchiveAssetType;

// Of a grid's cell.
constexpr qreal kRowTileScale = 0.8;

}  // namespace

Task<QImage> LoadSprite(ArchiveAssetType type, const QString& name, int id) {
  return name.isEmpty() ? Completed(QImage()) : AssetsLoadManager::LoadArchiveSprite(type, name, id);
}

int SideOf(ArchiveAssetType type) {
  if (type == Mecha || type == Sd) return Qt::AlignRight;
  return type == Other ? Qt::AlignHCenter : Qt::AlignLeft;
}

QSizeF GridCellSize(ArchiveAssetType type) { return {type == Character ? 210.0 : type == Other ? 670.0 : 325.0, 400}; }

int GridColumnCount(qreal width, qreal cellWidth, qreal spacing) {
  // Adding one spacing to the width makes up for the one the last cell lacks: cells of 325 with
  // spacing 20 need 1015 for three, as 1035 / 345 = 3, while 1014 gives two. At least one column
  // is returned, so callers can divide by the result.
  return std::max(1, static_cast<int>((width + spacing) / (cellWidth + spacing)));
}

void ArchiveThumbnailView::OnCreated() {
  RegisterClickListener(button, [this] { onButton.Raise(shown_.type, shown_.id); });
}

Task<> ArchiveThumbnailView::SetDataAsync(ThumbnailInfo info) {
  // Filling a tile with the entry it already shows must not blank and reload its picture.
  if (info.type == shown_.type && info.id == shown_.id) co_return;
  shown_ = info;
  name->SetText(CellText(info.name));
  isPortrait = info.type == Character;
  button->interactable = false;
  image->SetImage({});
  // Goes through `load_` because a refilled tile may still have the load of its previous entry
  // under way.
  const QImage sprite = co_await load_.Await(LoadSprite(info.type, info.image, info.id));
  image->SetImage(sprite);
  button->interactable = true;
}

void ArchiveTileRow::OnCreated() {
  setVisible(false);
  list->SetParentScrollRect(Ancestor<ScrollView>(this));
}

void ArchiveTileRow::Fill(const Thumbnails& infos, const OpenEntry& openDetail) {
  // Adds to the tiles already there; an empty list leaves the row's visibility as it was.
  for (const ThumbnailInfo& info : infos) AddTile(info, openDetail);
}

Ref<ArchiveThumbnailView> ArchiveTileRow::AddTile(const ThumbnailInfo& info, const OpenEntry& openDetail) {
  const auto tile = tileTemplate.Instantiate(content);
  Take(tile, info.type);
  tile->onButton.Subscribe(tile, openDetail);
  tile->SetDataAsync(info);
  setVisible(true);
  return tile;
}

void ArchiveTileRow::Take(const Ref<ArchiveThumbnailView>& tile, ArchiveAssetType type) const {
  SetParent(tile, content);
  tile->setY(0);
  // Others are 670 wide in a grid, so a row gives them the mecha size: 325 by 400 becomes 260 by
  // 320.
  tile->setSize(GridCellSize(type == Other ? Mecha : type) * kRowTileScale);
}

Task<> ArchivePickupView::SetDataAsync(PickupData pickup, bool isDisplayBadge) {
  RegisterClickListener(infoButton, onInfoButton, pickup.type, pickup.data_id);
  name->SetText(CellText(pickup.name));
  title->SetText(CellText(pickup.titleName));
  side = SideOf(pickup.type);
  badge->setVisible(isDisplayBadge);
  const QImage figure = co_await LoadSprite(pickup.type, pickup.pickupImage, pickup.data_id);
  pickupTarget->SetImage(figure);
  const QImage ground = co_await LoadSprite(pickup.type, pickup.pickupBgImage, pickup.data_id);
  pickupTargetBG->SetImage(ground);
}

}  // namespace korvel::archive
