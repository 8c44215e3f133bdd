#pragma once

#include "api/api_request_manager.h"
#include "contracts/articles.h"
#include "framework/screens/base_scene_view.h"
#include "framework/shared/refusal.h"
#include "home/blocks/each_day_area.h"
#include "home/feed/home_model.h"

// Tries the live feed's blocks outside the home screen. A developer places the view and gives it to a presenter.
namespace korvel::legacy {

class OperationCheckView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::home::HomeScrollerDelegate, homeEnhancedScroller)
  TEMPLATE_FIELD(DefaultButton, modifyButton)
  TEMPLATE_FIELD(DefaultButton, addButton)

 public:
  using BaseSceneView::BaseSceneView;

  void InitializedEnhancedScroll() { homeEnhancedScroller->list->Reload(); }
};

class OperationCheckPresenter : public Pinned {
 public:
  // These go through the harness's own client, which does not close the app's button gate.
  template <class T>
  static Task<T> RequestAsync(ApiPaths path, IFormData form = {}) {
    return Accepted(Client().Request<T>(path, std::move(form)));
  }
  static Task<HomesArticleDetailsResultData> GetArticleDetail(int id);
  static void OpenArticleDialog(articles::HomeArticleWebDetailsAddendum addendum);

  // The view keeps this presenter alive from then on.
  void Initialized(const Ref<OperationCheckView>& view);

 private:
  static ApiRequestManager& Client();
  static Task<> DebugLoginAsync();

  Task<> CreateChild();
  Task<> ModifyChildPresenters();
  // Always the page that follows the first.
  Task<HomesArticlesRequestData> GetArticles2() const;
  Task<> AddEachDayPresenters();

  Ref<OperationCheckView> view_;
  std::vector<std::shared_ptr<home::IHomeChildPresenterBase>> presenters_;
  std::shared_ptr<home::EachDayAreaPresenter> eachDayAreaPresenter_;
  home::HomeModel firstPage_;
};

}  // namespace korvel::legacy
