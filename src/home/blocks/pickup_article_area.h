#pragma once

#include "home/feed/home_child.h"
#include "platform/text/ordered_map.h"
#include "platform/ui/label.h"

// The editors' picks, one line each.
namespace korvel::home {

struct PickupArticleAreaModel : HomeChildModel {
  void Initialized(const HomesArticlesRequestData& page);
  // Replaces the articles that it has, and takes no new ones.
  void Refresh(const HomesArticlesRequestData& page);

  OrderedMap<int, std::shared_ptr<HomesArticle>> articles;
};

class PickupArticleItemAreaView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, articleTitle)
  TEMPLATE_FIELD(DefaultButton, button)

 public:
  using Node::Node;

  // The title, with its badges in front of it.
  void InsertTags(const std::vector<int>& labels, const QString& title);
};

class PickupArticleAreaView : public HomeChildView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, articleParent)
  TEMPLATE_ROW(PickupArticleItemAreaView, rowTemplate)

 public:
  using HomeChildView::HomeChildView;

  // Shows the rows of these articles, in their order, making each once; the rows of others are hidden.
  void SetupArticles(const OrderedMap<int, std::shared_ptr<HomesArticle>>& articles);
  // Sets the texts of the rows that the articles have.
  void RefreshArticles(const OrderedMap<int, std::shared_ptr<HomesArticle>>& articles);

 private:
  std::map<int, Ref<PickupArticleItemAreaView>> rows_;
};

class PickupArticleAreaPresenter : public HomeChildPresenter<PickupArticleAreaView, PickupArticleAreaModel> {
 public:
  // A view that comes back keeps its rows.
  void Initialized() override;
  void Modify(const HomesArticlesRequestData& page) override;
  qreal GetObjectSize() const override;
};

}  // namespace korvel::home
