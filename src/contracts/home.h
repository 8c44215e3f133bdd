#pragma once

#include "api/records/category_tabs.h"
#include "api/records/homes.h"
#include "framework/screens/addendum.h"
#include "platform/scene/ref.h"

// The home feed, its category tabs, search and rankings.
namespace korvel::home {

class ArticleBlockView;
class CategoriesModel;

// The live home screen, which the main presenter holds as `HomePresenter`.
class IHomePresenter {
 public:
  virtual ~IHomePresenter() = default;

  // Fetches the count for the header's bell, if Home is the current screen.
  virtual Task<> UpdateInfoCount() = 0;
  // Null until the tabs have been fetched.
  virtual std::shared_ptr<CategoriesModel> GetCategoriesModel() const = 0;
  // Replaces that model, keeping the current tab. The feed and the footer stay as they are.
  virtual void CreateCategoriesModel(const NewsCategoryGetListResultData& result) = 0;
};

struct HomeAddendum : IAddendum {
  std::shared_ptr<HomesArticlesRequestData> reqData;
};
Task<> OpenHome(std::shared_ptr<HomeAddendum> addendum = nullptr);

// Loads the badges of article rows, once per run.
Task<> LoadArticleLabelSprites();

struct HomeSearchAddendum : IAddendum {
  // Awaited after a search word was added as a tab.
  AsyncAction OnAddSearchWordEvent;
};
Task<> OpenHomeSearch(HomeSearchAddendum addendum);

// Shared by the home screen, the footer and the dialog.
struct NewsCategoryListAddendum : IAddendum {
  int CreatedTabNum() const { return static_cast<int>(result.category_tabs.size()); }
  int CreateTabLimit() const { return result.tab_max; }
  int SelectableMaxTagLimit() const { return result.tag_max; }

  NewsCategoryGetListResultData result;
  // The home screen's refresh of its tabs.
  AsyncAction onUpdateNewsCategories;
  // The footer's category bar scrolls to its right end.
  bool IsSetupScrollButton = false;
};
Task<> OpenNewsCategoryListDialog(std::shared_ptr<NewsCategoryListAddendum> addendum);

struct HomePickupWordDialogAddendum : IAddendum {
  int wordId = 0;
  std::function<void(Ref<ArticleBlockView>)> onClickedSearchResultItem;
  QString tabTitle;
};
Task<> OpenHomePickupWordDialog(HomePickupWordDialogAddendum addendum);

struct HomeArticlesRankingDialogAddendum : IAddendum {
  // Hears the id of each article that is opened from the dialog.
  std::function<void(int)> OnClickedArticle;
};
Task<> OpenHomeArticlesRankingDialog(HomeArticlesRankingDialogAddendum addendum = {});

}  // namespace korvel::home
