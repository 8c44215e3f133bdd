/*
 * Carries a block from a page of data to a cell on the screen. `InitializedPresenter` reads the
 * model and loads a template, `SetParentView` adds the cell, and the list later asks for heights
 * and views by index. A cell's view is only lent: giving it to one block ends the lease of the
 * block that had it.
 */
#include "home/feed/home_child.h"

#include "app/main_scene_presenter.h"
#include "contracts/articles.h"

namespace korvel::home {

void HomeScrollerDelegate::OnCreated() {
  list->SetSource({.count = [this] { return static_cast<int>(homeChildStructs_.size()); },
                   .size = [this](int index) { return homeChildStructs_.at(index).Presenter->GetObjectSize(); },
                   .view = [this](int index) { return ViewOfCell(index); }});
}

Ref<Item> HomeScrollerDelegate::ViewOfCell(int index) const {
  const auto [cellTemplate, presenter] = homeChildStructs_.at(index);
  const Ref<HomeChildView> cell = list->Cell(cellTemplate);
  cell->setHeight(presenter->GetObjectSize());
  // Must come before `Initialized`, which fills the view that is set here.
  presenter->SetView(cell);
  Guarded([&] { presenter->Initialized(); });
  return cell;
}

Task<> SingleCellPresenter::InitializedPresenter(HomesArticlesRequestData request) {
  // Stays false if reading the page throws, so no template is loaded and `SetParentView` adds no
  // cell.
  bool hasContent = false;
  Guarded([&] { hasContent = ReadPage(request); });
  if (hasContent) template_ = co_await LoadTemplate<HomeChildView>(ViewAddress());
}

void SingleCellPresenter::SetParentView(const Ref<HomeScrollerDelegate>& parentView) {
  if (template_) parentView->AddChildView({template_, Shared(this)});
}

bool MarkBrowsed(const std::vector<std::shared_ptr<HomesArticle>>& articles, int articleId) {
  // The projection goes through the pointers, so the list must hold no null ones.
  const auto found = std::ranges::find(articles, articleId, &HomesArticle::article_id);
  if (found == articles.end()) return false;
  (*found)->is_browsed = true;
  return true;
}

bool MarkBrowsed(const PlacedList<std::shared_ptr<HomesArticle>>& articles, int articleId) {
  // An empty place is skipped before its pointer is read.
  const auto found = std::ranges::find_if(
      articles, [articleId](const auto& entry) { return entry && (*entry)->article_id == articleId; });
  if (found == articles.end()) return false;
  (**found)->is_browsed = true;
  return true;
}

Task<bool> OpenFeedArticle(int articleId, const QString& area, bool isRecommend, Action closeAction) {
  return articles::FetchAndOpenArticle(
      {.ArticleId = articleId, .IsRecommend = isRecommend, .ClickArea = Main().GetScreenName(area)},
      {.closeAction = std::move(closeAction)});
}

}  // namespace korvel::home
