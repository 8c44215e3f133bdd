#pragma once

#include "contracts/home.h"
#include "framework/shared/latest.h"
#include "home/feed/home_model.h"
#include "home/feed/tabbed_home_presenter.h"
#include "legacy/home/home_view.h"

namespace korvel::legacy {

// The home screen that the live feed has replaced. No flow opens it; opened by hand, it takes the live feed's page.
class HomePresenter : public TypedPresenter<home::TabbedHomePresenter, HomeView, home::HomeAddendum> {
 public:
  static constexpr auto PickUpText = "PickUp";
  static constexpr auto PickupWordBannerText = "PickupWordBanner";
  static constexpr int MaxRankingArticlesNum = 5;

  // The app-wide home feed, fetched first if there is none or `force` is set. A failure leaves what there was before.
  static Task<home::HomeAddendum> FetchHomeData(bool force);
  // This screen shows no books.
  static void RemoveBookElements(HomesArticlesResultData& res);

  Task<> Initialized() override;
  void OnDestroy() override;

 private:
  class Opening;

  void InitClickObservers();
  Task<> InitAddendum();

  // Building. The old content stays until its successor has arrived.
  Task<> OnUpdateArticlesForReload();
  Task<> UpdateHome() override;
  Task<> UpdateCategory(int categoryId) override;
  void StartContent(int categoryId, home::HomeModel page);
  void InitView(const std::shared_ptr<HomesArticlesRequestData>& feed);
  void InitArticlesRanking(const PlacedList<std::shared_ptr<Rankings>>& rankings);
  // Appends the days of `requestData_`.
  Task<> InitArticlesByDate();

  // Paging.
  bool IsReachedTail() const { return home::IsLastPage(requestData_.HomeArticlesData); }
  Task<> ScrollReachedTail();
  Task<home::HomeModel> RequestNextPage();

  // Articles. `place` is one of the texts that name a block in the usage log.
  ArticleAction ArticleTap(const char* place);
  home::ArticleBlockView::OnClick RowTap(const char* place, const char* logIdentifier);
  void ExecuteArticleOpenAction(const char* place, const HomesArticle& article);
  // Opens an article. One that `markVisited` names no row of the screen, such as a push link's, marks none read.
  Task<> FetchArticleDetails(int articleId, QString place, Action markVisited = {});
  QString GetCategoriesTypeName() const;
  void MarkRead(int articleId) const;

  // The page last received, of the home feed or of a tab.
  home::HomeModel requestData_;
  // What shows the articles, for marking them read.
  std::vector<Ref<home::ArticleBlockView>> articlesList_;
  Ref<HomeMainArticleView> mainArticles_;
  std::vector<std::shared_ptr<home::HomeArticlesRankingItemPresenter>> rankingArticlesPresenterList_;
  // The days in the list, against which banners are placed.
  int bannerIndex_ = 0;
  // Days are being added or fetched.
  bool lockUpdateArticles_ = false;

  Latest load_;
  // Ends with each rebuild, and takes the building and paging of the old content along.
  Lifetime content_;
};

}  // namespace korvel::legacy
