/*
 * Shows ranked articles page by page and lets the user switch category in a popup. Both a category
 * change and the scroll to the next page go through one pager, and their results land in the
 * model, which then decides whether another page exists and which category name is shown. The
 * first load must come before the popup is filled, since the popup's categories arrive with it.
 */
#include "home/ranking/ranking_dialog.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "framework/shared/rows.h"

namespace korvel::home {
namespace {

// Page 0 asks for the first page, and a count of 0 for the server's own page size.
Task<RankingArticlesRequestData> FetchRanking(int categoryId, int page) {
  return Api().Request<RankingArticlesRequestData>(
      ApiPaths::HomesRankingArticles, RankingArticlesFormData{.CategoryId = categoryId, .Page = page, .Count = 0});
}

}  // namespace

void HomeArticlesRankingCategoryPopupItemView::Setup(const QString& name, int categoriesId) {
  button->label->SetText(name);
  CategoriesId = categoriesId;
}

void HomeArticlesRankingCategoryPopupView::Initialize(const OrderedMap<int, QString>& categories) {
  using Self = HomeArticlesRankingCategoryPopupView;
  // Adds to the list without emptying it, so this must run once per popup or the buttons would
  // appear twice.
  for (const auto& [id, name] : categories) {
    if (id == TopicNewsAreaModel::kMixedCategoryId) continue;
    const auto item = categoriesList_.emplace_back(itemTemplate.Instantiate(categoryList));
    item->Setup(name, id);
    // A tap only marks the category. The ranking is loaded when the presenter's OK listener reads
    // the marked id.
    RegisterClickListener(item->button, this, &Self::SetupCurrentCategory, id);
  }
  emptyState->setVisible(categoriesList_.empty());
  RegisterClickListener(cancelButton, this, &Self::SetActive, false);
}

void HomeArticlesRankingCategoryPopupView::SetupCurrentCategory(int categoriesId) {
  chosenId_ = categoriesId;
  for (const auto& item : categoriesList_) item->SetupCurrentCategory(item->CategoriesId == categoriesId);
}

Task<> HomeArticlesRankingDialogView::RegisterEventOnDragEndScrollEvent(Action action) {
  co_await Delay(this, 500);
  // Position 1 is the top, so a small value means near the end. The throttle lives inside the
  // callback, which is why the lambda is mutable. With the default of 1 second it gets 1000
  // milliseconds, and a list resting at 0.2 runs the action about once a second, not every frame.
  EachFrame([this, action, throttle = Throttle(scrollActionDueTime * 1000)]() mutable {
    if (scrollRect->VerticalNormalizedPosition() <= scrollActionNormalizePosition && throttle.Pass()) action();
  });
}

void HomeArticlesRankingDialogView::ClearRankingItems() {
  ClearRows(itemList);
  scrollRect->SetVerticalNormalizedPosition(1);
}

void HomeArticlesRankingDialogView::SetCategoryName(const QString& name) {
  title->SetText(name);
  categoryButton->label->SetText(name);
}

Task<> HomeArticlesRankingDialogPresenter::Initialized() {
  co_await ShowCategory(TopicNewsAreaModel::kMixedCategoryId);
  view->popupView->Initialize(model_.CategoriesMaster);
  RegisterClickListener(view->popupView->okButton, this, &HomeArticlesRankingDialogPresenter::OnClickedOkButton);
  RegisterClickListener(view->categoryButton, [popup = view->popupView] { popup->SetActive(true); });
  view->RegisterEventOnDragEndScrollEvent([this] { PullScrollAction(); });
  // Comes last, so the dialog appears with its rows, popup and listeners in place.
  view->dialogObject->setVisible(true);
}

Task<> HomeArticlesRankingDialogPresenter::ShowCategory(int categoryId) {
  // The pager's own page number is ignored: a reload asks for page 0, the first page. The old rows
  // stay until the answer is in, because they are cleared only after the wait.
  const auto result = (co_await pager_.Reload([=](int) { return FetchRanking(categoryId, 0); })).result;
  model_.Create(result.articles, result.page, result.max, result.categories);
  // Must come before the name is read below, which depends on the current category.
  model_.SetupCurrentCategory(categoryId);
  view->ClearRankingItems();
  view->noneItemText->setVisible(AddItems(result.articles, 0) == 0);
  view->SetCategoryName(model_.CurrentCategoryName());
}

Task<> HomeArticlesRankingDialogPresenter::PullScrollAction() {
  if (!model_.HasNextPage()) co_return;
  // Reads category and page from the model when the pager runs it, not when it is made.
  const auto fetch = [this](int) { return FetchRanking(model_.CurrentCategoryId, model_.NextPage()); };
  const auto result = (co_await pager_.Next(view->scrollRect, fetch)).result;
  model_.AddArticles(result.articles);
  model_.SetNextPage();
  // Turns the server's page into the rank of its first row, counted from 0. Page 2 gives (2 - 1) *
  // 10 = 10, shown as rank 11. The clamp keeps a page of 0 from giving a negative rank.
  AddItems(result.articles,
           (std::clamp(result.page, 1, HomeArticlesRankingModel::RankingMaxPage) - 1) * articlesMaxNum);
}

Task<> HomeArticlesRankingDialogPresenter::OnClickedOkButton() {
  const int chosen = view->popupView->ChosenCategoryId();
  // An id that the server did not list loads nothing, and the popup just closes. Otherwise the
  // popup stays up until the new ranking is in.
  if (model_.CategoriesMaster.Contains(chosen)) co_await ShowCategory(chosen);
  view->popupView->SetActive(false);
}

size_t HomeArticlesRankingDialogPresenter::AddItems(const TopicNewsAreaModel::Articles& articles, int firstRank) {
  const auto bind = [&](const Ref<HomeArticlesRankingItemView>& row, const auto& entry) {
    // The place is the entry's position in the full page, so a missing article leaves a gap in the
    // ranks instead of moving the later ones up.
    const auto& [place, article] = entry;
    const auto item = std::make_shared<HomeArticlesRankingItemPresenter>();
    item->SetupArticlePresenter(row, *article, firstRank + place);
    item->OnClickedArticleEvent.Subscribe(this, addendum->OnClickedArticle);
  };
  return AddRows(view->itemList, view->itemTemplate, EntriesInPlace(articles), bind).size();
}

Task<> OpenHomeArticlesRankingDialog(HomeArticlesRankingDialogAddendum addendum) {
  return DialogManager::ChangeScreen<HomeArticlesRankingDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::home
