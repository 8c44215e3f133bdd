#pragma once

#include "contracts/home.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/scroll_triggers.h"
#include "framework/shared/pager.h"
#include "home/rows/date_group_views.h"
#include "platform/ui/input_field.h"

namespace korvel::home {

// A word of the history.
class SearchHistoryTermView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(DefaultButton, button)
  TEMPLATE_FIELD(Label, searchTermText)
  TEMPLATE_FIELD(DefaultButton, addSearchWordButton)

 public:
  using Node::Node;
};

class HomeSearchView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(InputField, inputTextSearch)
  TEMPLATE_FIELD(DefaultButton, buttonSearch)
  // Closes the dialog.
  TEMPLATE_FIELD(DefaultButton, buttonClear)
  TEMPLATE_FIELD(DefaultButton, addSearchWordButton)
  TEMPLATE_FIELD(QQuickItem, historyContainer)
  TEMPLATE_FIELD(QQuickItem, historyList)
  TEMPLATE_ROW(SearchHistoryTermView, historyTemplate)
  TEMPLATE_FIELD(DefaultButton, deleteHistoryButton)
  TEMPLATE_FIELD(ScrollEventCapturer, scrollSearchResults)
  TEMPLATE_FIELD(QQuickItem, resultList)
  TEMPLATE_ROW(DateArticleLayoutHolderView, dateGroupTemplate)
  // Says that the history is empty, or that nothing was found.
  TEMPLATE_FIELD(QQuickItem, notFound)
  TEMPLATE_FIELD(Label, notFoundText)
  TEMPLATE_VALUE(qreal, addArticleThresholdScrollValue, 0.25)
  // The word whose results show, which can be made a tab; empty while the history shows.
  VIEW_STATE(QString, shownWord, {})

 public:
  void Initialized() override;

  // The dialog shows one of these at a time. `words` are the newest first.
  void ShowSearchHistory(const QStringList& words);
  void ShowSearchResults(const QString& word);

  // Appends a day, which appears once its rows are made.
  Task<> AddSearchResults(DateArticles day);

  // Each with its word.
  Event<QString> SearchEvent;
  Event<QString> SearchFromHistoryEvent;
  Event<QString> AddSearchWordEvent;
  // With the article's id.
  Event<int> OnClickedArticleEvent;

 private:
  void ClearLists();
};

// What the opener awaits after a word was added as a tab.
struct HomeSearchModel {
  AsyncAction OnAddSearchWordEvent;
};

// Searches the articles by a free word, and turns such a word into a tab.
class HomeSearchPresenter : public DialogBasePresenter<HomeSearchView, HomeSearchAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // The same word again brings its next page.
  void Search(const QString& word);
  void SearchFromHistory(const QString& word);
  Task<> LoadFirstPage(QString word);
  // With `list`, it waits for a new scroll of that after a failure.
  Task<> LoadNextPage(Ref<ScrollView> list);
  void AddPage(const HomesArticleSearchRequestData& answer);
  void ShowHistory();
  Task<> DeleteHistory();
  Task<> AddSearchWord(QString word);
  void OpenArticle(int articleId) const;

  HomeSearchModel model;
  Pager pager_;
  QString lastWord_;
  QString lastStart_;
  QString lastDate_;
};

}  // namespace korvel::home
