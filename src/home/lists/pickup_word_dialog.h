#pragma once

#include "contracts/home.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/pager.h"
#include "home/rows/date_group_views.h"

namespace korvel::home {

class HomePickupWordDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, tabTitle)
  TEMPLATE_FIELD(ScrollView, scrollSearchResults)
  TEMPLATE_FIELD(QQuickItem, resultList)
  TEMPLATE_ROW(DateArticleLayoutHolderView, dateGroupTemplate)
  TEMPLATE_FIELD(QQuickItem, emptyState)
  // Shown while the first page could not be loaded.
  TEMPLATE_FIELD(QQuickItem, failedState)
  TEMPLATE_VALUE(qreal, addArticleThresholdScrollValue, 0.25)

 public:
  // Appends a day, hidden until `ShowSearchResults`.
  Task<> AddSearchResults(DateArticles day);
  void ShowSearchResults(const QString& title);
  // Never while the rows fit on the screen.
  bool IsNearEnd() const;

  Event<Ref<ArticleBlockView>> OnClickedArticleEvent;
};

// The articles that the server gathers under a banner's word, page by page.
class HomePickupWordDialogPresenter
    : public DialogBasePresenter<HomePickupWordDialogView, HomePickupWordDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  Task<> FetchArticles();
  Task<HomePickupWordDialogRequestData> RequestPage() const;

  Pager pager_;
  // From the request until its rows are made.
  bool building_ = false;
  std::optional<QString> nextStart_;
  std::optional<QString> nextSince_;
  std::optional<QString> nextUntil_;
};

}  // namespace korvel::home
