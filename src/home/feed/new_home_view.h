#pragma once

#include "framework/screens/base_scene_view.h"
#include "framework/scroll/reload_object.h"
#include "framework/services/search/home_search_button.h"
#include "home/feed/home_category_scroll_view.h"
#include "home/feed/home_child.h"
#include "home/feed/sliding_header.h"
#include "platform/ui/label.h"

namespace korvel::home {

// The feed under a header that slides away while the user scrolls down.
class NewHomeView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(VirtualList, homeMainScroller)
  TEMPLATE_FIELD(HomeScrollerDelegate, homeMainScrollerDelegate)
  TEMPLATE_FIELD(HomeCategoryScrollView, homeCategoryScroll)
  TEMPLATE_FIELD(HomeScrollRect, scrollViewContent)
  TEMPLATE_FIELD(ReloadObject, reloadObject)
  TEMPLATE_FIELD(SlidingHeader, headerRectTransform)
  TEMPLATE_FIELD(QQuickItem, newsInfoObject)
  TEMPLATE_FIELD(Label, newsInfoCount)
  TEMPLATE_FIELD(DefaultButton, notificationButton)
  TEMPLATE_FIELD(DefaultButton, productCalendarButton)
  TEMPLATE_FIELD(HomeSearchButton, searchButton)
  TEMPLATE_FIELD(QQuickItem, categoriesHeaderObject)
  TEMPLATE_FIELD(Label, categoryName)
  TEMPLATE_FIELD(DefaultButton, jumpScrollTopButton)
  // Shown while there is no feed at all.
  TEMPLATE_FIELD(QQuickItem, emptyState)
  // How far the feed must be pulled down for a refresh, and how far it then stands aside for the spinner.
  TEMPLATE_VALUE(qreal, reloadDistatnce, 140)
  VIEW_STATE(bool, refreshing, false)

 public:
  using BaseSceneView::BaseSceneView;

  void Initialized() override;
  void InitializedHeader(Action notification, Action productCalender, AsyncAction onAddSearchWord);
  void SetNewsInfoCount(int count);
  void SetCategoriesHeader(const QString& categoriesName);

  // A new feed: clear the list, add the cells, then start it from the top.
  void AllChildViewDestroy();
  void InitializedScroller(bool isCategory);
  // Takes in cells that were added since, without moving.
  void ReloadHomeMainScroller() { homeMainScroller->Extend(); }
  void JumpScrollTop() { homeMainScroller->JumpToCell(0); }

  AsyncAction UpdatePullScreenAction;
  // Both are raised at every movement beyond their mark.
  Event<> OnScrollMiddleReached;
  Event<> OnScrollBottomReached;

 protected:
  void OnCreated() override;

 private:
  void ResetScrollPosition();
  void DetailScrollerScrolled();
  Task<> Refresh();
};

}  // namespace korvel::home
