/*
 * Shows either the search history or the articles found for a word. The view raises events, and
 * the presenter turns a new word into a first page, and the same word or a scroll to the threshold
 * into the next one. `AddPage` keeps the start and date of each answer, which the next request
 * sends back. Showing the history resets the pager and the word, so the next search starts afresh.
 * A word can also become a tab, which the home screen and its footer take over from the server's
 * answer.
 */
#include "home/search/home_search.h"

#include "api/api_request_manager.h"
#include "api/bodies/category_tabs.h"
#include "api/bodies/kpis.h"
#include "app/main_scene_presenter.h"
#include "contracts/articles.h"
#include "framework/scroll/scroll_view_utility.h"
#include "framework/shared/rows.h"
#include "home/categories_model.h"
#include "home/search/search_history.h"
#include "platform/text/text_table.h"

namespace korvel::home {
namespace {

Task<HomesArticleSearchRequestData> FetchResults(HomesArticleSearchFormData form) {
  return Api().Request<HomesArticleSearchRequestData>(ApiPaths::HomesSearchArticles, std::move(form));
}

// A result as the rows of any list show it.
DateArticles ShownDay(const HomesArticleSearchRequestData::DateArticle& day) {
  DateArticles shown{.date = day.date};
  for (const auto& found : day.articles) {
    shown.articles.push_back(std::make_shared<HomesArticle>(HomesArticle{
        .article_id = found.article_id,
        .type = found.type,
        .link_id = found.link_id,
        .title = found.title,
        .subtitle = found.subtitle,
        .thumbnail_url = found.thumbnail_url,
        .published_date = found.published_date,
        .product_name = found.product_name,
        .product_release_date = found.product_release_date,
        .comment_count = found.comment_count,
        .article_like_count = found.article_like_count,
        .tags = found.tags,
        .is_browsed = found.is_browsed,
    }));
  }
  return shown;
}

void SendSearchKPI() {
  const QStringList words = SearchHistory::Words();
  Api().Request<NoResponseRequestData>(ApiPaths::KPIsSetSearchWordHistories,
                                       KPIsSetSearchWordHistoriesFormData{.Words = {words.begin(), words.end()}});
}

// While the home screen does not know its tabs, the server decides.
bool CanCreateTab() {
  const auto home = Main().HomePresenter();
  const auto tabs = home ? home->GetCategoriesModel() : nullptr;
  return !tabs || tabs->CanCreateCategory();
}

// The home screen learns of the new tab ahead of its refresh, which therefore does not switch to it.
void AdoptTabs(const NewsCategoryGetListResultData& tabs) {
  const auto home = Main().HomePresenter();
  if (!home) return;
  const auto list = Main().SetNewsCategoryListAddendumData(tabs);
  home->CreateCategoriesModel(tabs);
  // The footer comes last because it is given the model that the home screen holds after
  // `CreateCategoriesModel`.
  Main().SetupFooterCategory(home->GetCategoriesModel(), list);
}

}  // namespace

void HomeSearchView::Initialized() {
  RegisterClickListener(buttonSearch, [this] {
    // An empty field gets the focus, and its empty word is still raised: `Search` answers that by
    // going back to the history.
    if (inputTextSearch->Text().isEmpty()) inputTextSearch->Focus();
    SearchEvent.Raise(inputTextSearch->Text());
  });
  inputTextSearch->OnSubmit.Forward(this, SearchEvent);
  // `shownWord` is read at the tap, so the button adds the word whose results show then, not the
  // one in the input field.
  RegisterClickListener(addSearchWordButton, [this] { AddSearchWordEvent.Raise(shownWord); });
  scrollSearchResults->SetScrollThreshold(addArticleThresholdScrollValue);
  CloseOnClick(buttonClear);
}

// Leaves `notFound` as it is, so each caller has to settle it: the history through `FillRows`, the
// results directly.
void HomeSearchView::ClearLists() {
  ClearRows(historyList);
  ClearRows(resultList);
  historyContainer->setVisible(false);
  scrollSearchResults->setVisible(false);
}

void HomeSearchView::ShowSearchHistory(const QStringList& words) {
  ClearLists();
  shownWord = QString();
  notFoundText->SetText(GetText("HomeSearchHistoryEmpty"));
  historyContainer->setVisible(!words.empty());
  const auto bind = [this](const Ref<SearchHistoryTermView>& row, const QString& word) {
    row->searchTermText->SetText(word);
    RegisterClickListener(row->button, SearchFromHistoryEvent, word);
    RegisterClickListener(row->addSearchWordButton, AddSearchWordEvent, word);
  };
  FillRows(historyList, historyTemplate, words, bind, notFound);
}

void HomeSearchView::ShowSearchResults(const QString& word) {
  ClearLists();
  shownWord = word;
  notFoundText->SetText(GetText("HomeSearchNoResults"));
  // The message shows until a first day arrives and `AddSearchResults` hides it. An answer without
  // days therefore leaves it up.
  notFound->setVisible(true);
  ScrollViewUtility::ScrollToTop(scrollSearchResults);
}

Task<> HomeSearchView::AddSearchResults(DateArticles day) {
  notFound->setVisible(false);
  scrollSearchResults->setVisible(true);
  // The group joins the list before the first `co_await`, so the days keep their order whichever
  // has its rows ready first. It stays hidden until then, so that no half-filled day is seen.
  const auto group = dateGroupTemplate.Instantiate(resultList);
  group->setVisible(false);
  co_await group->SetUpView(day, {}, {}, [this](const auto& row) { OnClickedArticleEvent.Raise(row->Id()); });
  group->setVisible(true);
}

Task<> HomeSearchPresenter::Initialized() {
  using Self = HomeSearchPresenter;
  model = {.OnAddSearchWordEvent = addendum->OnAddSearchWordEvent};
  view->SearchEvent.Subscribe(this, &Self::Search);
  view->SearchFromHistoryEvent.Subscribe(this, &Self::SearchFromHistory);
  view->AddSearchWordEvent.Subscribe(this, &Self::AddSearchWord);
  view->OnClickedArticleEvent.Subscribe(this, &Self::OpenArticle);
  view->scrollSearchResults->ScrolledToThresholdEvent.Subscribe(this,
                                                                [this] { LoadNextPage(view->scrollSearchResults); });
  RegisterClickListener(view->deleteHistoryButton, this, &Self::DeleteHistory);
  ShowHistory();
  view->inputTextSearch->Focus();
  co_return;
}

void HomeSearchPresenter::ShowHistory() {
  // Without the cleared word, searching for the same word again would ask for its next page,
  // though its earlier pages have just been removed from the view.
  pager_.Reset();
  lastWord_.clear();
  view->ShowSearchHistory(SearchHistory::Words());
  // The whole stored list is sent whenever the history is shown: on opening, after an empty search
  // and, then empty, after a deletion.
  SendSearchKPI();
}

void HomeSearchPresenter::Search(const QString& word) {
  if (word.isEmpty()) {
    ShowHistory();
    return;
  }
  // Saved ahead of the request, so the word is kept even if the search fails.
  SearchHistory::SaveWord(word);
  // The first search for "cat" finds another `lastWord_` and loads page one; the second finds
  // "cat" there and adds page two. Without a list, the next page is not tied to a scroll.
  word == lastWord_ ? LoadNextPage(nullptr) : LoadFirstPage(word);
}

void HomeSearchPresenter::SearchFromHistory(const QString& word) {
  view->inputTextSearch->SetText(word);
  Search(word);
  // `RemoveWord` moves the word to the front. `Search` alone would not, since `SaveWord` leaves a
  // known word in its place: with c, b, a stored, a tap on a gives a, c, b.
  SearchHistory::RemoveWord(word);
}

Task<> HomeSearchPresenter::LoadFirstPage(QString word) {
  // Until the answer is there, the old word and its results stay. A failed request thus leaves a
  // list that can still be continued.
  const auto answer = co_await pager_.Reload([word](int) { return FetchResults({.Word = word}); });
  lastWord_ = word;
  // Has to come before `AddPage`, as it empties the list.
  view->ShowSearchResults(word);
  AddPage(answer);
}

Task<> HomeSearchPresenter::LoadNextPage(Ref<ScrollView> list) {
  // The pager's page number is not used: the server finds the next page by the start and date of
  // the last answer. They are read when the request is made, not when the scroll began.
  const auto fetch = [this](int) { return FetchResults({.Word = lastWord_, .Start = lastStart_, .Date = lastDate_}); };
  AddPage(co_await pager_.Next(list, fetch));
}

void HomeSearchPresenter::AddPage(const HomesArticleSearchRequestData& answer) {
  lastStart_ = answer.result.start;
  lastDate_ = answer.result.next_date;
  // An answer without a next date is the last page, so the pager is told to stop.
  if (lastDate_.isEmpty()) pager_.Finish();
  for (const auto& day : answer.result.articles.date_articles) view->AddSearchResults(ShownDay(day));
}

Task<> HomeSearchPresenter::DeleteHistory() {
  if (!co_await AskYesNo({.content = GetText("HomeSearchHistoryDelete"),
                          .yes = GetText("CommonDialogButtonOK"),
                          .no = GetText("CommonDialogButtonCancel"),
                          .destroys = true})) {
    co_return;
  }
  SearchHistory::Clear();
  ShowMessage({}, GetText("HomeSearchHistoryDeleteConfirm"));
  // Reads the history anew, so it must follow `Clear`.
  ShowHistory();
}

// `word` is taken by value because the row that raised it may be gone before the server answers.
Task<> HomeSearchPresenter::AddSearchWord(QString word) {
  if (!CanCreateTab()) {
    ShowMessage({}, GetText("NewsCategoryAlertDialog-LimitTabsNotCreate-Content"));
    co_return;
  }
  const auto answer = co_await Accepted(Api().Request<NewsCategoryGetListRequestData>(
      ApiPaths::CategoryAddSearchWord, AddSearchWordFormData{.Word = word}));
  ShowMessage({}, GetText("HomeSearchAddWord"));
  AdoptTabs(answer.result);
  // The opener's refresh runs last, when the home screen already has the new tab.
  co_await Invoke(model.OnAddSearchWordEvent);
}

void HomeSearchPresenter::OpenArticle(int articleId) const {
  if (articleId == std::numeric_limits<int>::min()) return;
  articles::FetchAndOpenArticle({.ArticleId = articleId, .ClickArea = ClickArea(), .IsForce = 1});
}

Task<> OpenHomeSearch(HomeSearchAddendum addendum) {
  return DialogManager::ChangeScreen<HomeSearchPresenter>(std::move(addendum));
}

}  // namespace korvel::home
