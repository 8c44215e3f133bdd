#pragma once

#include "api/api_request_manager.h"
#include "contracts/home.h"
#include "framework/shared/latest.h"
#include "framework/shared/pager.h"
#include "home/feed/home_model.h"
#include "home/feed/new_home_view.h"
#include "home/feed/tabbed_home_presenter.h"

namespace korvel::home {

class EachDayAreaPresenter;

// The home screen: builds the feed of the current tab, and pages and refreshes it.
class NewHomePresenter : public TypedPresenter<TabbedHomePresenter, NewHomeView, HomeAddendum>, public IHomePresenter {
 public:
  // What the usage log calls an article that a notification has opened.
  static constexpr auto PushText = "Push";

  // The request of the feed's blocks and dialogs. It gives the answer as it came, refused or not. A page of the home
  // feed also brings the footer's badges up to date.
  template <class T>
  static Task<T> RequestAsync(ApiPaths path, IFormData form = {}) {
    T answer = co_await Api().Request<T>(path, form);
    if constexpr (std::same_as<T, HomesArticlesRequestData>) RefreshFooterBadges(answer);
    co_return answer;
  }

  Task<> Initialized() override;
  Task<> UpdateInfoCount() override;
  std::shared_ptr<CategoriesModel> GetCategoriesModel() const override { return categoriesModel_; }
  void CreateCategoriesModel(const NewsCategoryGetListResultData& result) override { CreateModel(result); }

 private:
  using Blocks = std::vector<std::shared_ptr<IHomeChildPresenterBase>>;

  static void RefreshFooterBadges(const HomesArticlesRequestData& answer);

  // Building. The old feed stays until the new one is ready, so a failure leaves it as it was. A refused page counts
  // as a failure, since it would read as a feed that has ended.
  Task<> CreateHomeChild(std::shared_ptr<HomesArticlesRequestData> requestData = nullptr);
  Task<> UpdateHome() override { return CreateHomeChild(); }
  Task<> UpdateCategory(int categoryId) override;
  Task<> ShowFeed(Owner turn, int categoryId, HomeModel model, Blocks features);
  Task<> RefreshByPull();
  void OnBrowsedArticle(int id) const;

  // Paging. A page is fetched ahead, and joins the list when the user reaches its end.
  bool IsReachedTail() const { return IsLastPage(model_.HomeArticlesData); }
  Task<HomeModel> RequestArticles();
  Task<> PrefetchPage();
  Task<> AttachPage();

  bool HoldsBackSwitch() const override { return isRequestEachDayArea_; }
  Task<> OnUpdateArticlesForReloadAsync() override;

  // The header and the footer.
  void MarkCurrentCategory() const override;
  static void OnClickProductCalendar();
  void SetupSchebuleBanners() const;

  // The page last received.
  HomeModel model_;
  std::shared_ptr<EachDayAreaPresenter> eachDayAreaPresenter_;
  std::vector<std::shared_ptr<IHomeArticlePresenter>> homeArticlePresenters_;
  Latest build_;
  Pager pager_;
  // A page is being fetched; its days wait to join the list; the user waits for them at its end.
  bool isRequestEachDayArea_ = false;
  bool isCreatingEachDayArea_ = false;
  bool isAttaching_ = false;
};

}  // namespace korvel::home
