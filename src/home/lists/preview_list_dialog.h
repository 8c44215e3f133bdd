#pragma once

#include "api/records/common.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::home {

struct HomeArticlePreviewListAddendum : IAddendum {
  // The article shown first.
  int selectedIndex = 0;
  std::vector<std::shared_ptr<HomesArticle>> articles;
};

class HomeArticlePreviewListItemView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, rawImageBanner)
  TEMPLATE_FIELD(Label, textPeriod)
  TEMPLATE_FIELD(Label, textTitle)
  TEMPLATE_FIELD(Label, textTags)
  TEMPLATE_FIELD(DefaultButton, buttonShowDetails)

 public:
  using Node::Node;

  void SetUpView(const HomesArticle& article, Action onClickShowDetails);
};

class HomeArticlePreviewListDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, scrollSnapRect)
  TEMPLATE_FIELD(QQuickItem, scrollViewListPreviews)
  TEMPLATE_ROW(HomeArticlePreviewListItemView, cardTemplate)
  TEMPLATE_FIELD(DefaultButton, buttonClose)
  // For the dots.
  VIEW_STATE(int, pageCount, 0)

 public:
  void Initialized() override;
  // Makes cards of the articles 1 to 7; the one at index 0 is never shown. `clickObserver` gets an article's index.
  void SetUpView(const HomeArticlePreviewListAddendum& addendum, std::function<void(int)> clickObserver);
};

// A few articles as large cards to swipe through. No screen opens it.
class HomeArticlePreviewListDialogPresenter
    : public DialogBasePresenter<HomeArticlePreviewListDialogView, HomeArticlePreviewListAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnClickArticleViewDetails(int index);
  Task<> FetchArticleDetails(int articleId);
};

}  // namespace korvel::home
