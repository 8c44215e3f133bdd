#pragma once

#include "framework/screens/base_scene_presenter.h"
#include "home/feed/home_category_scroll_view.h"

namespace korvel::home {

// Base of the home screens. It keeps their tabs, in step with the footer's buttons and the sideways pull, and asks the
// screen for the feed of the one that the user has chosen.
class TabbedHomePresenter : public BasePresenter {
 public:
  // What the usage log calls the places from which an article is opened.
  static constexpr auto RecommendText = "Recommend";
  static constexpr auto NewArrivalText = "NewArrival";

 protected:
  static constexpr int kHomeTab = CategoriesModel::NO_CATEGORY_ID;

  // Both replace the feed and set `shownCategoryId_`, or fail and leave the two as they were.
  virtual Task<> UpdateHome() = 0;
  virtual Task<> UpdateCategory(int categoryId) = 0;
  // While this holds, a tab's button waits and a sideways pull does nothing.
  virtual bool HoldsBackSwitch() const { return false; }
  // Loads the current tab's feed, since the list of tabs has changed.
  virtual Task<> OnUpdateArticlesForReloadAsync() { return ShowCurrentCategory(); }
  // Brings the pull switch and the footer in line with the current tab.
  virtual void MarkCurrentCategory() const;

  // Fetches the tabs for the first time, and tells whether they came. When they did not, the home tab is the only one.
  Task<bool> InitCategories(Ref<HomeCategoryScrollView> pullSwitch);
  // Replaces the model, keeping the current tab.
  void CreateModel(const NewsCategoryGetListResultData& result);
  AsyncAction OnUpdateNewsCategoriesAction();
  // Loads the current tab's feed. When that fails, the tab whose feed still shows is the current one again.
  Task<> ShowCurrentCategory();

  // A failed step leaves the screen usable without it, unless the failure has led away from the screen. True when the
  // step succeeded.
  Task<bool> CarryOnAfter(Task<> step);
  static Task<> TransitionToAnnouncementList(Action closeAction = {});

  // Null until `InitCategories` has finished.
  std::shared_ptr<CategoriesModel> categoriesModel_;
  // The tab whose feed is in the list. The current tab runs ahead of it during a switch.
  int shownCategoryId_ = kHomeTab;
  // A switch is under way.
  bool isNextCategoriesRequested_ = false;

 private:
  Task<> SetupCategories(bool isScrollBottom);
  Task<> ApplyCategories(NewsCategoryGetListResultData result, bool isScrollBottom);
  bool CanSwitch() const { return !HoldsBackSwitch() && !isNextCategoriesRequested_; }
  Task<> OnClickCategoryButton(int categoryId);
  bool OnSnapScroll(bool isLeft);
  Task<> SlideToCategory(int categoryId);

  Ref<HomeCategoryScrollView> pullSwitch_;
  // A tab's button was tapped, and its switch may still be held back.
  bool isCategoryTabClicked_ = false;
};

}  // namespace korvel::home
