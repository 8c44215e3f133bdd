/*
 * Builds the home list from blocks that are appended in the order of the `SetUp...` calls, and
 * watches the header, the list's end and the dialogs once per frame. `ClearAllContent` removes the
 * blocks and puts padding, tail and reload lock back to their home values, so a category header
 * has to be set up after it, not before. The campaign group is remembered between calls, because
 * the live movies set up later decide whether it gets a spacer.
 */
#include "legacy/home/home_view.h"

#include "framework/device/log_utility.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/scroll/header_operation.h"
#include "framework/scroll/scroll_view_utility.h"
#include "framework/shared/rows.h"
#include "legacy/blocks/thumbnail_lists.h"

namespace korvel::legacy {

// The durations are set on the block types and not on single blocks, so the one template value
// also reaches the blocks appended later.
void HomeView::OnCreated() {
  scrollViewContent->SetParentScrollRect(homeCategoryScroll->scrollRect);
  home::HomeMainArticleItemView::AnimationTime = changeThumbnailDuration;
  HomeArticleIconListItemView::SetImageChangeAnimationTime(changeThumbnailDuration);
  HomeArticleThumbnailListItemView::SetImageChangeAnimationTime(changeThumbnailDuration);
  HomeListSeparatorBannerView::SetImageChangeAnimationTime(changeThumbnailDuration);
}

void HomeView::Initialized() {
  searchButton->Initialized();
  reloadObject->ReloadOnPull([this] { return Refresh(); });
  EachFrame([this] {
    FitHeaderOperation();
    WatchTail();
    WatchDialogs();
  });
}

void HomeView::ClearAllContent() {
  // Detached before the children are listed and cleared, so that the reload object is neither
  // ignored by the layout nor removed with the blocks.
  reloadObject->DetachReloadObject();
  // The old blocks last until the end of the frame, and must take no room meanwhile.
  customVerticalLayoutGroup->ignoreList = Children(customVerticalLayoutGroup);
  ClearRows(customVerticalLayoutGroup);
  // Otherwise `SetUpLiveMovies` could put the spacer on a block of the cleared list.
  campaignGroupViewInstance_ = nullptr;
  reloadObject->AttachReloadObject();

  emptyState->setVisible(false);
  SetRelatedServicesLinkAtListTails(false);
  ClearCategorizedNews();
  ScrollViewUtility::ScrollToTop(scrollViewContent);
  homeCategoryScroll->Recentre();
  headerTransform->ShowInFull();
  listAnimator->SetTrigger("FadeIn");
}

void HomeView::ClearCategorizedNews() {
  categorizedNewsHeaderObject->setVisible(false);
  categorizedNewsHeaderText->SetText({});
  categorizedNewsIsEmpty->setVisible(false);
  reloadObject->LockReload = false;
  tailObject->SetupHome();
  tailObject->setHeight(homeTailObjectHeight);
  SetTopPadding(homeHeaderTopPadding);
}

// Changes the same values that `ClearCategorizedNews` resets, so whatever is added here needs its
// counterpart there. Without news the notice is shown and reloading stays locked until the next
// clearing.
void HomeView::SetUpCategorizedNewsHeader(const QString& name, bool isNoNews) {
  categorizedNewsHeaderObject->setVisible(true);
  categorizedNewsHeaderText->SetText(name);
  categorizedNewsIsEmpty->setVisible(isNoNews);
  reloadObject->LockReload = isNoNews;
  tailObject->SetupCategory(false);
  tailObject->setHeight(categorizedNewsTailObjectHeight);
  SetTopPadding(categorizedNewsHeaderTopPadding);
}

void HomeView::SetTopPadding(qreal padding) {
  // The list and the reload object must agree on the padding: by default both get 100 on the home
  // feed and 160 under a category header.
  customVerticalLayoutGroup->topPadding = reloadObject->targetPadding = padding;
  customVerticalLayoutGroup->LayoutRebuild();
}

Ref<HomeMainArticleView> HomeView::SetUpMainArticles(const Articles& articles, const ArticleAction& onClick) {
  const auto carousel = Append(mainArticleTemplate);
  // The callback keeps its own copy of the articles and the handler, since a tap can come long
  // after the caller's have gone.
  carousel->SetArticles(articles, [articles, onClick](int index) {
    LogUtility::Log("OnClickMainArticle");
    onClick(*articles.at(index));
  });
  return carousel;
}

void HomeView::SetUpHomePickupWordBanner(const HomesBanner& banner, std::function<void(int, QString)> onClick) {
  // Parsed before anything is appended, so a link that is no number leaves no empty block behind.
  const auto wordId = ParseInt(banner.link_url);
  if (!wordId) return;
  const auto block = Append<HomePickupWordBannerView>();
  block->Init(*wordId, banner.image, banner.text);
  block->OnPressedEvent.Subscribe(block, std::move(onClick));
}

void HomeView::SetUpKYACampaignItems(const Articles& articles, const ArticleAction& onClick) {
  campaignGroupViewInstance_ = Append<HomeKYACampaignGroupView>();
  for (const auto& article : articles) campaignGroupViewInstance_->SetupArticle(*article, onClick);
}

// Expects the campaign items to be set up first. With live movies their group follows; without
// them an earlier campaign group gets its spacer, and with neither nothing happens.
void HomeView::SetUpLiveMovies(const HomesArticlesResultData& res, const LiveMovieAction& onClick) {
  if (!res.live_movies.empty()) {
    Append<HomeLiveMovieGroupView>()->SetupLiveSection(res.live_movies, res.channel_master, onClick);
  } else if (campaignGroupViewInstance_) {
    campaignGroupViewInstance_->EnableSpacer();
  }
}

// The data comes by value because the coroutine suspends, and references to the caller's objects
// might not outlive the wait.
Task<home::DateArticleLayoutHolderView::Rows> HomeView::SetUpArticlesByDate(
    DateArticles day, std::optional<DateMovies> movies, std::vector<HomeMovieChannelMaster> channels,
    home::ArticleBlockView::OnClick onClick, home::MovieAction onNewMovieClick) {
  // Held until the coroutine ends, so the motion covers the building of the rows and the frame
  // after it.
  const auto building = FrameClock::Instance().BeginMotion();
  const auto group = Append<home::DateArticleLayoutHolderView>();
  const auto rows = co_await group->SetUpView(day, movies, channels, onClick, onNewMovieClick);
  co_await NextFrame();
  co_return rows;
}

void HomeView::SetUpDateBlockBanner(const HomesBanner& banner, BannerAction onClick) {
  const auto block = Append<SimpleDateBlockBannerView>();
  block->Init(banner, false);
  block->OnPressedEvent.Subscribe(block, std::move(onClick));
}

Task<> HomeView::Refresh() {
  listAnimator->SetTrigger("FadeOut");
  // The guard fades the list in again however the handler ends, also when it throws. It holds the
  // animator and not the view.
  const ScopeGuard show([list = listAnimator] { list->SetTrigger("FadeIn"); });
  co_await Invoke(OnUpdateArticlesEvent);
}

void HomeView::FitHeaderOperation() {
  if (!headerOperation) return;
  // With buttons 20 wide, an opacity of 0.6 gives 6 * 20 = 120, while exactly 0.5 still gives 0.
  const bool showsButtons = headerTransform->opacity() > OnHeaderOperationAlpha;
  headerOperation->ResizeReactionArea(0, showsButtons ? 6 * buttonNotificationArea->width() : 0);
}

void HomeView::WatchTail() const {
  // A list that fits on the screen has no offset to scroll through and must not ask for more on
  // every frame.
  if (scrollViewContent->MaxOffset().y() <= 0) return;
  if (scrollViewContent->VerticalNormalizedPosition() <= addArticleThresholdScrollValue)
    OnScrollReachedTailEvent.Raise();
}

void HomeView::WatchDialogs() {
  if (!ObserveArticleClosedByNotification.HasHandlers()) return;
  const bool isClear = DialogManager::Instance().IsNoDialog();
  // A single frame with a dialog starts the count again: 0.3 seconds without one, then a dialog,
  // and the full 0.4 are needed once more. Time without handlers is not counted.
  secondsWithoutDialog_ = isClear ? secondsWithoutDialog_ + FrameClock::Instance().DeltaSeconds() : 0;
  if (secondsWithoutDialog_ < ObserveArticleClosedByNotificationIntervalTime) return;
  ObserveArticleClosedByNotification.Raise();
  ObserveArticleClosedByNotification.Clear();
}

}  // namespace korvel::legacy
