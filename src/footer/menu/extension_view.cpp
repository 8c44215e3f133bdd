/*
 * Lays out the menu's feature buttons and carries out their rearrangement by dragging. Build fills
 * a container from models and passes each button's events on to the view's own. A drag runs
 * through three calls in order: detaching remembers the old place and leaves a gap there, each
 * move works out a new place and marks it with the cursor, and attaching puts the button there and
 * slides the buttons to their new slots. The grid's arithmetic is kept apart in MenuGrid, which
 * knows only sizes and points.
 */
#include "footer/menu/extension_view.h"

#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::footer {
namespace {

QPointF CentreIn(const Ref<Item>& space, const Ref<Item>& item) {
  return space->mapFromItem(item.Get(), item->boundingRect().center());
}

// Keeps the button above its siblings while it slides; the guard lowers it again when the
// coroutine ends, not just when the slide completes.
Task<> SlideInFront(Ref<FooterFeatureButtonView> button, Task<> slide) {
  button->setZ(1);
  const ScopeGuard landed([button] { button->setZ(0); });
  co_await slide;
}

}  // namespace

// A row of n cells has only n - 1 gaps, so one spacing is added to the width to make the division
// exact: width 400, cells of 128 and spacing 8 give 408 / 136 = 3. The minimum of one matters
// because Height divides by the column count.
int MenuGrid::ColumnsFor(qreal width, qreal cellWidth, qreal spacing) {
  return std::max(1, static_cast<int>((width + spacing) / (cellWidth + spacing)));
}

// Rounds up to whole rows, so 13 cells in 4 columns take 16 / 4 = 4 rows, and takes off the
// spacing that the last row does not have below it.
qreal MenuGrid::Height(int cells) const {
  const int rows = (cells + columns - 1) / columns;
  return (cellHeight + rowSpacing) * rows - rowSpacing;
}

// Expects the centres row by row. It first skips whole rows while the point lies beyond the middle
// of the gap below them, then walks along the row. With 4 columns, cells of 128 by 128, no spacing
// and 6 cells, the point (100, 150) is below 128, so it skips to cell 4, passes that one's centre
// at x 64, stops before 192 and returns 5.
int MenuGrid::InsertIndex(const std::vector<QPointF>& cellCentres, QPointF point) const {
  const int count = static_cast<int>(cellCentres.size());
  int index = 0;
  while (index < count && point.y() > cellCentres[index].y() + (cellHeight + rowSpacing) / 2) index += columns;
  const int rowEnd = std::min(index + columns, count);
  while (index < rowEnd && cellCentres[index].x() < point.x()) ++index;
  // Skipping rows can overshoot: below the last row of 6 cells in 4 columns the index reaches 8,
  // and this brings it back to 6, the end.
  return std::min(index, count);
}

// Starts with the grid hidden, which also keeps buttons from being lifted until the menu is
// opened.
void FooterExtensionView::Initialized() {
  textHeaderSortByLongTap->SetTextKey("FooterExSortByLongTap");
  SetFooterScale(footerScale);
  SetupCloseMenuView();
}

void FooterExtensionView::SetupShortCutButtons(const Models& models) {
  Build(parentShortCutButtons,
        {models.begin(), models.begin() + std::min<qsizetype>(std::ssize(models), ShortCutsMaxNum)});
}

// The cell width follows the scale but the spacing does not. The section's width is read at the
// moment of the call.
void FooterExtensionView::SetFooterScale(qreal scale) {
  footerScale = scale;
  columns = MenuGrid::ColumnsFor(groupAllButtons->width(), defaultFeatureButtonSize.width() * scale, spacing.width());
}

// The button is hidden, not removed, so the archive keeps its place when the order is stored.
void FooterExtensionView::SetActiveArchiveButton(bool isActive) {
  if (const auto button = Find(FooterButtonFeatureType::Archive)) button->setVisible(isActive);
}

void FooterExtensionView::SetFeatureButtonAlert(FooterButtonFeatureType feature, bool active) {
  if (const auto button = Find(feature)) button->SetAlertActive(active);
}

void FooterExtensionView::SetFeatureButtonNewBadge(FooterButtonFeatureType feature, bool active) {
  if (const auto button = Find(feature)) button->SetActiveNewBadge(active);
}

void FooterExtensionView::SetFeatureButtonsShaking(bool active) {
  for (const FeatureButton& button : Buttons()) button->SetShake(active && !button->isLongTap);
}

std::vector<FooterButtonFeatureType> FooterExtensionView::GetFeatureButtonsList() const {
  std::vector<FooterButtonFeatureType> places;
  for (const auto& button : Children<FooterFeatureButtonView>(parentShortCutButtons)) places.push_back(button->feature);
  // Empty shortcut places are written out as `None`, because the stored text tells the row from
  // the grid by position alone.
  places.resize(ShortCutsMaxNum, FooterButtonFeatureType::None);
  for (const auto& button : Children<FooterFeatureButtonView>(parentAllButtons)) places.push_back(button->feature);
  return places;
}

void FooterExtensionView::DetachGroupForDragAndDrop(const FeatureButton& button) {
  // Has to be read before the button changes its parent; the gap is put in this same place.
  detachTarget_ = {button->parentItem(), SiblingIndex(button)};
  attachTarget_.reset();
  SetParent(button, this, true);
  SetFeatureButtonDummy(true);
}

// Starts afresh on each move, so leaving the section's height forgets the last place and the drop
// returns the button to its old one.
void FooterExtensionView::CheckExpectAttachGroupForDragAndDrop(const FeatureButton& button) {
  attachTarget_.reset();
  insertCursor->setVisible(false);
  if (const qreal y = CentreIn(groupAllButtons, button).y(); y < 0 || y > groupAllButtons->height()) return;

  auto cells = Children(parentAllButtons);
  // The end is the default place, counted before the hidden cells are taken out, since places
  // include them.
  attachTarget_ = {parentAllButtons, static_cast<int>(cells.size())};
  std::erase_if(cells, [](const Ref<Item>& cell) { return !cell->isVisible(); });
  if (cells.empty()) return;

  std::vector<QPointF> centres;
  for (const Ref<Item>& cell : cells) centres.push_back(CentreIn(this, cell));
  const int index = Grid().InsertIndex(centres, CentreIn(this, button));
  isCursorMirrored = index == std::ssize(cells);
  const Ref<Item> marked = isCursorMirrored ? cells.back() : cells[index];
  // Turns an index among visible cells into one among all children: with a hidden cell between two
  // visible ones, visible index 1 is child 2.
  if (!isCursorMirrored) attachTarget_->index = SiblingIndex(marked);
  insertCursor->setPosition(mapFromItem(marked.Get(), QPointF()));
  insertCursor->setVisible(true);
}

void FooterExtensionView::AttachGroupForDragAndDrop(const FeatureButton& button) {
  const auto buttons = Buttons();
  // Each button notes where it is on screen before anything changes place, or there would be no
  // starting point to slide from.
  for (const FeatureButton& each : buttons) each->PreparationMoveByAnimation();
  insertCursor->setVisible(false);

  // The place was counted with the gap, so the gap goes last.
  const Place target = attachTarget_.value_or(detachTarget_);
  SetParent(button, target.container);
  // With children gap, B, C and a drop before C, the index is 2: gap, B, button, C. Had the gap
  // gone first, 2 would have meant after C.
  SetSiblingIndex(button, target.index);
  SetFeatureButtonDummy(false);
  // The slots must be in their final positions here, because each slide is measured from the new
  // slot.
  LayoutNow(this);

  for (const FeatureButton& each : buttons) {
    const Task<> slide = each->SetRequestMoveByAnimation(MoveAnimeDuration, MoveAnimeEase);
    if (each == button) SlideInFront(button, slide);
  }
}

MenuGrid FooterExtensionView::Grid() const {
  return {columns, defaultFeatureButtonSize.height() * footerScale, spacing.height()};
}

void FooterExtensionView::Build(const Ref<Item>& container, const Models& models) {
  FillRows(container, originFeatureButton, models, [this](const FeatureButton& button, const auto& model) {
    button->feature = model.feature;
    // A feature without an entry in the map gives an empty name, and so no icon.
    button->SetIcon(iconTextures.value(MemberName(model.feature)).toString());
    button->SetFeatureName(GetText(model.displayName));
    button->OnClickButtonEvent.Subscribe(this, [this, button] { OnClickedFeatureButtonEvent.Raise(button->feature); });
    button->OnBeginDragEvent.Subscribe(this, [this, button] { OnBeginDragFeatureButtonEvent.Raise(button); });
    button->OnDragEvent.Subscribe(this, [this, button] { OnDragFeatureButtonEvent.Raise(button); });
    button->OnEndDragEvent.Subscribe(this, [this, button] { OnEndDragFeatureButtonEvent.Raise(button); });
  });
}

// Also the one that is being dragged.
std::vector<FooterExtensionView::FeatureButton> FooterExtensionView::Buttons() {
  return Descendants<FooterFeatureButtonView>(this);
}

FooterExtensionView::FeatureButton FooterExtensionView::Find(FooterButtonFeatureType feature) {
  for (const FeatureButton& button : Buttons()) {
    // Passes over buttons on their way out, so that a state is not set on one that is about to
    // vanish.
    if (button->feature == feature && !IsDying(button)) return button;
  }
  return nullptr;
}

void FooterExtensionView::SetFeatureButtonDummy(bool active) {
  // When the drag is over, the placeholder is parked under the view itself, so it no longer counts
  // among a container's children.
  SetParent(placeholder, active ? detachTarget_.container : Ref<Item>(this));
  if (active) SetSiblingIndex(placeholder, detachTarget_.index);
  placeholder->setVisible(active);
  LayoutNow(this);
}

}  // namespace korvel::footer
