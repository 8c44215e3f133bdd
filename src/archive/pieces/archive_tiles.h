#pragma once

#include "archive/model/archive_model.h"
#include "framework/scroll/nested_scroll_rects.h"
#include "framework/shared/latest.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// The tiles and panels in which all of the archive shows its entries.
namespace korvel::archive {

using OpenEntry = std::function<void(ArchiveAssetType type, int id)>;

// Null for an empty name, and when there is no such sprite.
Task<QImage> LoadSprite(ArchiveAssetType type, const QString& name, int id = 0);
// The side of a panel or a page on which an entry of this kind stands, as a `Qt::AlignmentFlag`.
int SideOf(ArchiveAssetType type);
QSizeF GridCellSize(ArchiveAssetType type);
// How many cells fit into `width`; the last needs no spacing after it.
int GridColumnCount(qreal width, qreal cellWidth, qreal spacing);

class ArchiveThumbnailView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, name)
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(DefaultButton, button)
  VIEW_STATE(bool, isPortrait, false)

 public:
  using Node::Node;

  // A tile may be filled again. It takes taps once its picture has arrived, or failed to.
  Task<> SetDataAsync(ThumbnailInfo info);

  Event<ArchiveAssetType, int> onButton;

 protected:
  void OnCreated() override;

 private:
  ThumbnailInfo shown_;
  Latest load_;
};

// A heading over a sideways list of tiles. It hands vertical drags to the scroll view around it.
class ArchiveTileRow : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, label)
  TEMPLATE_FIELD(ChildScrollRect, list)
  TEMPLATE_FIELD(QQuickItem, content)
  TEMPLATE_FIELD(DefaultButton, gridButton)
  TEMPLATE_ROW(ArchiveThumbnailView, tileTemplate)

 public:
  using Node::Node;

  // The row is hidden while it has no tile.
  void Fill(const Thumbnails& infos, const OpenEntry& openDetail);
  Ref<ArchiveThumbnailView> AddTile(const ThumbnailInfo& info, const OpenEntry& openDetail);
  // Brings a tile into the list, at the list's size.
  void Take(const Ref<ArchiveThumbnailView>& tile, ArchiveAssetType type) const;

 protected:
  void OnCreated() override;
};

class ArchivePickupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, pickupTarget)
  TEMPLATE_FIELD(Picture, pickupTargetBG)
  TEMPLATE_FIELD(DefaultButton, infoButton)
  TEMPLATE_FIELD(Label, name)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(QQuickItem, badge)
  TEMPLATE_VALUE(qreal, pickupImageBaseSpacing, 40)
  TEMPLATE_VALUE(qreal, pickupImageCharaSpacing, 50)
  VIEW_STATE(int, side, Qt::AlignRight)

 public:
  using Node::Node;

  // Once per panel. Ends when both pictures are in.
  Task<> SetDataAsync(PickupData pickup, bool isDisplayBadge);

  Event<ArchiveAssetType, int> onInfoButton;
};

}  // namespace korvel::archive
