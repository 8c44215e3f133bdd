#include "home/feed/new_home_view.h"

#include "framework/scroll/header_operation.h"
#include "framework/services/string_utility.h"

namespace korvel::home {
namespace {

// The next page is fetched from this share of the way down.
constexpr qreal kPrefetchPosition = 0.7;

struct FeedLayout {
  qreal topPadding;
  qreal pullDistance;
};
constexpr FeedLayout kHomeLayout{100, 120};
constexpr FeedLayout kCategoryLayout{180, 165};

}  // namespace

void NewHomeView::OnCreated() {
  scrollViewContent->SetParentScrollRect(homeCategoryScroll->scrollRect);
  scrollViewContent->OnScrolled.Subscribe(this, &NewHomeView::DetailScrollerScrolled);
}

void NewHomeView::Initialized() {
  emptyState->setVisible(homeMainScroller->CellCount() == 0);
  RegisterClickListener(jumpScrollTopButton, this, &NewHomeView::JumpScrollTop);
  // The footer's Home tab still reaches the hidden tap area.
  OnCreatedOperationHeader.Subscribe(this, [this] {
    headerOperation->OnReturnTop.Subscribe(this, &NewHomeView::JumpScrollTop);
    headerOperation->ChangeScrollRect(nullptr);
    headerOperation->setVisible(false);
  });
}

void NewHomeView::InitializedHeader(Action notification, Action productCalender, AsyncAction onAddSearchWord) {
  RegisterClickListener(notificationButton, std::move(notification));
  RegisterClickListener(productCalendarButton, std::move(productCalender));
  searchButton->Initialized(std::move(onAddSearchWord));
}

void NewHomeView::SetNewsInfoCount(int count) {
  newsInfoObject->setVisible(count > 0);
  newsInfoCount->SetText(ToText(count));
}

void NewHomeView::SetCategoriesHeader(const QString& categoriesName) {
  categoryName->SetText(StringExtensions::TruncateToCategoryName(categoriesName, true));
}

void NewHomeView::AllChildViewDestroy() {
  homeMainScrollerDelegate->DestroyAllChildView();
  homeMainScroller->ClearAll();
}

void NewHomeView::InitializedScroller(bool isCategory) {
  const FeedLayout layout = isCategory ? kCategoryLayout : kHomeLayout;
  categoriesHeaderObject->setVisible(isCategory);
  homeMainScroller->topPadding = layout.topPadding;
  reloadObject->pullDistance = layout.pullDistance;
  // A full pull brings the spinner to the same place under either header.
  reloadObject->setY(layout.topPadding + kHomeLayout.pullDistance - layout.pullDistance);
  homeMainScroller->Reload();
  emptyState->setVisible(homeMainScroller->CellCount() == 0);
  ResetScrollPosition();
}

void NewHomeView::ResetScrollPosition() {
  headerRectTransform->ShowInFull();
  homeCategoryScroll->Recentre();
}

void NewHomeView::DetailScrollerScrolled() {
  const qreal y = scrollViewContent->Offset().y();
  reloadObject->SetupObjectYPosition(y);
  if (y <= -reloadDistatnce && !scrollViewContent->IsDrag() && !refreshing) {
    Refresh();
    return;
  }

  const qreal position = homeMainScroller->NormalizedPosition();
  if (position >= kPrefetchPosition) OnScrollMiddleReached.Raise();
  if (position < 1) return;
  if (scrollViewContent->Velocity().y() > 0) scrollViewContent->StopMovement();
  OnScrollBottomReached.Raise();
}

Task<> NewHomeView::Refresh() {
  refreshing = true;
  reloadObject->SetupObjectYPosition(-reloadObject->pullDistance);
  reloadObject->IsStop = true;
  const ScopeGuard end([self = Ref(this)] {
    self->refreshing = false;
    self->reloadObject->IsStop = false;
    self->reloadObject->StopAnimation();
    self->reloadObject->SetupObjectYPosition(0);
  });
  scrollViewContent->StopMovement();
  scrollViewContent->SetOffset({});
  co_await Invoke(UpdatePullScreenAction);
}

}  // namespace korvel::home
