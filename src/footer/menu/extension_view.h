#pragma once

#include "footer/menu/feature_button.h"

namespace korvel::footer {

// The measures of the menu's grid.
struct MenuGrid {
  // As many as fit, and at least one.
  static int ColumnsFor(qreal width, qreal cellWidth, qreal spacing);
  qreal Height(int cells) const;
  // The place, from 0 to the number of cells, before which something dropped at `point` goes.
  int InsertIndex(const std::vector<QPointF>& cellCentres, QPointF point) const;

  int columns = 1;
  qreal cellHeight = 0;
  qreal rowSpacing = 0;
};

// The panel of feature buttons that the menu button raises: a shortcut row and a grid, which the user can rearrange.
class FooterExtensionView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, parentShortCutButtons)
  // A button can be dropped anywhere at the height of this section.
  TEMPLATE_FIELD(QQuickItem, groupAllButtons)
  TEMPLATE_FIELD(QQuickItem, parentAllButtons)
  TEMPLATE_ROW(korvel::footer::FooterFeatureButtonView, originFeatureButton)
  // The first keeps a dragged button's gap; the second lies over the cell before which it would land.
  TEMPLATE_FIELD(QQuickItem, placeholder)
  TEMPLATE_FIELD(QQuickItem, insertCursor)
  TEMPLATE_FIELD(korvel::platform::Label, textHeaderSortByLongTap)
  // Icon names by the features' names.
  TEMPLATE_VALUE(QVariantMap, iconTextures, {})
  TEMPLATE_VALUE(QSizeF, defaultFeatureButtonSize, QSizeF(128, 128))
  TEMPLATE_VALUE(QSizeF, spacing, QSizeF(0, 0))
  // Above the first row and below the last.
  TEMPLATE_VALUE(qreal, padding, 0)
  TEMPLATE_VALUE(qreal, allButtonsGuideHeight, 80)
  VIEW_STATE(qreal, footerScale, 1)
  VIEW_STATE(int, columns, 1)
  // The cursor marks the place after its cell, which is the last.
  VIEW_STATE(bool, isCursorMirrored, false)

 public:
  using FeatureButton = Ref<FooterFeatureButtonView>;
  using Models = std::vector<FooterFeatureButtonModel>;

  static constexpr int ShortCutsMaxNum = 0;
  // In seconds.
  static constexpr qreal MoveAnimeDuration = 0.2;
  static constexpr Ease MoveAnimeEase = Ease::OutQuad;

  using Node::Node;

  void Initialized();
  void SetupOpenMenuAllView() const { groupAllButtons->setVisible(true); }
  void SetupCloseMenuView() const { groupAllButtons->setVisible(false); }
  bool EnabledEditMenuButton() const { return groupAllButtons->isVisible(); }

  void SetupShortCutButtons(const Models& models);
  void SetupAllButtons(const Models& models) { Build(parentAllButtons, models); }
  void SetFooterScale(qreal scale);
  qreal AllButtonsLayoutHeight() const { return allButtonsGuideHeight + Grid().Height(ButtonNum) + 2 * padding; }

  // These do nothing for a feature that has no button.
  void SetActiveArchiveButton(bool isActive);
  void SetFeatureButtonAlert(FooterButtonFeatureType feature, bool active);
  void SetFeatureButtonNewBadge(FooterButtonFeatureType feature, bool active);

  void SetFeatureButtonsShaking(bool active);
  // Every place of the shortcut row, then the grid, hidden buttons included.
  std::vector<FooterButtonFeatureType> GetFeatureButtonsList() const;

  // A drag: the button floats above the menu and leaves a gap, finds where it would land, and lands there.
  void DetachGroupForDragAndDrop(const FeatureButton& button);
  void CheckExpectAttachGroupForDragAndDrop(const FeatureButton& button);
  void AttachGroupForDragAndDrop(const FeatureButton& button);

  int ButtonNum = 0;
  Event<FooterButtonFeatureType> OnClickedFeatureButtonEvent;
  Event<FeatureButton> OnBeginDragFeatureButtonEvent;
  Event<FeatureButton> OnDragFeatureButtonEvent;
  Event<FeatureButton> OnEndDragFeatureButtonEvent;

 private:
  // A place among a container's children, hidden ones included.
  struct Place {
    Ref<Item> container;
    int index = 0;
  };

  MenuGrid Grid() const;
  void Build(const Ref<Item>& container, const Models& models);
  std::vector<FeatureButton> Buttons();
  FeatureButton Find(FooterButtonFeatureType feature);
  void SetFeatureButtonDummy(bool active);

  Place detachTarget_;
  // None while the button would go back to where it came from.
  std::optional<Place> attachTarget_;
};

}  // namespace korvel::footer
