#pragma once

#include "contracts/home.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/pager.h"
#include "home/blocks/topic_news_area_model.h"
#include "home/ranking/ranking_item.h"
#include "platform/ui/label_button.h"

namespace korvel::home {

struct HomeArticlesRankingModel : TopicNewsAreaModel {
  static constexpr int RankingMaxPage = 2;

  bool HasNextPage() const { return NextPage() > CurrentPage && CurrentPage < RankingMaxPage; }
};

class HomeArticlesRankingCategoryPopupItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(LabelButton, button)

 public:
  using Node::Node;

  void Setup(const QString& name, int categoriesId);
  void SetupCurrentCategory(bool isCurrent) { button->selected = isCurrent; }

  int CategoriesId = -1;
};

// The choice of a category, inside the ranking dialog. Cancel only hides it, so the marked category stays marked.
class HomeArticlesRankingCategoryPopupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, popupContainer)
  TEMPLATE_FIELD(DefaultButton, cancelButton)
  TEMPLATE_FIELD(DefaultButton, okButton)
  TEMPLATE_FIELD(QQuickItem, categoryList)
  TEMPLATE_ROW(HomeArticlesRankingCategoryPopupItemView, itemTemplate)
  TEMPLATE_FIELD(QQuickItem, emptyState)

 public:
  using Node::Node;

  // The combined ranking gets no button.
  void Initialize(const OrderedMap<int, QString>& categories);
  void SetActive(bool isActive) { popupContainer->setVisible(isActive); }
  int ChosenCategoryId() const { return chosenId_; }

 private:
  void SetupCurrentCategory(int categoriesId);

  std::vector<Ref<HomeArticlesRankingCategoryPopupItemView>> categoriesList_;
  int chosenId_ = TopicNewsAreaModel::kMixedCategoryId;
};

class HomeArticlesRankingDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  // Hidden until the first page is in.
  TEMPLATE_FIELD(QQuickItem, dialogObject)
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(LabelButton, categoryButton)
  TEMPLATE_FIELD(ScrollView, scrollRect)
  TEMPLATE_FIELD(QQuickItem, itemList)
  TEMPLATE_ROW(HomeArticlesRankingItemView, itemTemplate)
  TEMPLATE_FIELD(QQuickItem, noneItemText)
  TEMPLATE_FIELD(HomeArticlesRankingCategoryPopupView, popupView)
  // The normalised position that counts as near the end, and the seconds between two reports of it.
  TEMPLATE_VALUE(qreal, scrollActionNormalizePosition, 0.3)
  TEMPLATE_VALUE(qreal, scrollActionDueTime, 1)

 public:
  // From half a second on, runs `action` again and again while the list is near its end.
  Task<> RegisterEventOnDragEndScrollEvent(Action action);
  // Also goes back to the top.
  void ClearRankingItems();
  void SetCategoryName(const QString& name);
};

// The most read articles, of all categories or of one.
class HomeArticlesRankingDialogPresenter
    : public DialogBasePresenter<HomeArticlesRankingDialogView, HomeArticlesRankingDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // Rows per page.
  static constexpr int articlesMaxNum = 10;

  Task<> ShowCategory(int categoryId);
  Task<> PullScrollAction();
  Task<> OnClickedOkButton();
  // Rows for the entries that are there, each with the rank of its place. Answers how many were added.
  size_t AddItems(const TopicNewsAreaModel::Articles& articles, int firstRank);

  HomeArticlesRankingModel model_;
  // Only orders the requests: the page numbers are the model's, which follow the server.
  Pager pager_;
};

}  // namespace korvel::home
