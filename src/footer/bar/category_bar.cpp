/*
 * Keeps the row of category tabs and scrolls it to the chosen one. The list of buttons follows the
 * order of the row, so a tab's index is its place in both.
 */
#include "footer/bar/category_bar.h"

#include "framework/services/string_utility.h"
#include "framework/shared/rows.h"

namespace korvel::footer {

void FooterCategoriesButtonView::Initialized(const QString& name) {
  label->SetText(StringExtensions::TruncateToCategoryName(name, true));
}

void FooterCategoriesView::DeleteButtons() {
  ClearRows(buttons);
  Destroy(addCategoryButtonObject);
  buttonViewList_.clear();
}

Ref<FooterCategoriesButtonView> FooterCategoriesView::AddCategories(const QString& name) {
  const auto button = buttonViewList_.emplace_back(buttonView.Instantiate(buttons));
  button->Initialized(name);
  // Lays the row out at once, so that ScrollToCore can measure the new tab's x right away.
  LayoutNow(buttons);
  return button;
}

void FooterCategoriesView::SetupChiledScroll(const Ref<FooterCategoriesButtonView>& button) {
  // A button not in the list gives the list's size, which SetupChoiceButton rejects.
  SetupChoiceButton(static_cast<int>(std::ranges::find(buttonViewList_, button) - buttonViewList_.begin()));
}

void FooterCategoriesView::SetupChoiceButton(int index) {
  if (index < 0 || index >= std::ssize(buttonViewList_)) return;
  for (const auto& button : buttonViewList_) button->SetChoice(button == buttonViewList_[index]);
  ScrollToCore(index);
}

Task<> FooterCategoriesView::SetScrollPosition(qreal position) {
  co_await NextFrame();
  scrollRect->SetHorizontalNormalizedPosition(position);
}

// The tab goes to the left edge, as far as the row allows.
void FooterCategoriesView::ScrollToCore(int index) {
  const qreal range = scrollRect->MaxOffset().x();
  if (range <= 0) return;
  // With a range of 300, a tab 150 right of the first gives 0.5, and one 450 right gives 1.5, cut
  // to 1.
  const qreal before = buttonViewList_[index]->x() - buttonViewList_.front()->x();
  scrollRect->SetHorizontalNormalizedPosition(std::min(before / range, 1.0));
}

}  // namespace korvel::footer
