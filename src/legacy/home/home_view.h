#pragma once

#include "framework/screens/base_scene_view.h"
#include "framework/scroll/reload_object.h"
#include "framework/services/search/home_search_button.h"
#include "framework/services/view_utilities.h"
#include "home/blocks/day_blocks.h"
#include "home/feed/home_category_scroll_view.h"
#include "home/feed/sliding_header.h"
#include "legacy/blocks/banner_views.h"
#include "legacy/blocks/feature_blocks.h"

namespace korvel::legacy {

// The earlier home screen: one list that holds all of its blocks at once. Each `SetUp...` appends a block.
class HomeView : public BaseSceneView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(korvel::home::HomeScrollRect, scrollViewContent)
  TEMPLATE_FIELD(CustomVerticalLayoutGroup, customVerticalLayoutGroup)
  TEMPLATE_FIELD(korvel::home::HomeCategoryScrollView, homeCategoryScroll)
  TEMPLATE_FIELD(ReloadObject, reloadObject)
  // Has the states "FadeOut" and "FadeIn".
  TEMPLATE_FIELD(Animator, listAnimator)
  TEMPLATE_FIELD(korvel::home::SlidingHeader, headerTransform)
  // The header's tap area leaves six times this one's width to the buttons.
  TEMPLATE_FIELD(QQuickItem, buttonNotificationArea)
  TEMPLATE_FIELD(DefaultButton, buttonNotification)
  TEMPLATE_FIELD(QQuickItem, tagNotificationAlert)
  TEMPLATE_FIELD(DefaultButton, productCalendarButton)
  TEMPLATE_FIELD(HomeSearchButton, searchButton)
  TEMPLATE_FIELD(QQuickItem, categorizedNewsHeaderObject)
  TEMPLATE_FIELD(Label, categorizedNewsHeaderText)
  TEMPLATE_FIELD(QQuickItem, categorizedNewsIsEmpty)
  TEMPLATE_FIELD(QQuickItem, emptyState)
  // Follows the last block.
  TEMPLATE_FIELD(korvel::home::ScrollTailedAreaView, tailObject)
  TEMPLATE_ROW(HomeMainArticleView, mainArticleTemplate)
  TEMPLATE_VALUE(qreal, changeThumbnailDuration, 0.3)
  TEMPLATE_VALUE(qreal, homeHeaderTopPadding, 100)
  TEMPLATE_VALUE(qreal, categorizedNewsHeaderTopPadding, 160)
  TEMPLATE_VALUE(qreal, homeTailObjectHeight, 400)
  TEMPLATE_VALUE(qreal, categorizedNewsTailObjectHeight, 200)
  // The vertical normalised position at or below which the list counts as at its tail.
  TEMPLATE_VALUE(qreal, addArticleThresholdScrollValue, 0)

 public:
  // The header's opacity above which its buttons count as shown.
  static constexpr qreal OnHeaderOperationAlpha = 0.5;
  // In seconds.
  static constexpr qreal ObserveArticleClosedByNotificationIntervalTime = 0.4;

  using BaseSceneView::BaseSceneView;

  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeAndLeftSlideIn;
  }
  void Initialized() override;

  void RegisterOnClickNotifications(Action action) { RegisterClickListener(buttonNotification, std::move(action)); }
  void RegisterOnClickProductCalendar(Action action) {
    RegisterClickListener(productCalendarButton, std::move(action));
  }
  void RegisterOnClickRelatedServices(Action action) {
    RegisterClickListener(tailObject->tailedButton, std::move(action));
  }
  void SetTagNotificationAlertEnabled(bool isEnabled) { tagNotificationAlert->setVisible(isEnabled); }

  // Leaves an empty home feed, at its top.
  void ClearAllContent();
  void SetUpCategorizedNewsHeader(const QString& name, bool isNoNews);
  void SetRelatedServicesLinkAtListTails(bool isEnabled) { tailObject->setVisible(isEnabled); }
  // Says that there is no feed, until the list is next cleared.
  void ShowUnavailable() { emptyState->setVisible(true); }

  Ref<HomeMainArticleView> SetUpMainArticles(const Articles& articles, const ArticleAction& onClick);
  // A banner whose `link_url` is no word's id is left out.
  void SetUpHomePickupWordBanner(const HomesBanner& banner, std::function<void(int, QString)> onClick);
  void SetUpKYACampaignItems(const Articles& articles, const ArticleAction& onClick);
  void SetUpLiveMovies(const HomesArticlesResultData& res, const LiveMovieAction& onClick);
  Ref<HomeArticlesRankingView> SetupArticlesRanking() { return Append<HomeArticlesRankingView>(); }
  // Cancelled when the list is cleared meanwhile.
  Task<home::DateArticleLayoutHolderView::Rows> SetUpArticlesByDate(DateArticles day, std::optional<DateMovies> movies,
                                                                    std::vector<HomeMovieChannelMaster> channels,
                                                                    home::ArticleBlockView::OnClick onClick,
                                                                    home::MovieAction onNewMovieClick);
  void SetUpDateBlockBanner(const HomesBanner& banner, BannerAction onClick);

  static bool isVisibleCheck(const Ref<Item>& target) { return MyRectTransformUtility::IsVisibleOfCamera(target); }

  // A block of any kind. The list follows its height.
  template <class Block>
  Ref<Block> Append(const Template<Block>& blockTemplate = GetTemplate<Block>()) {
    const auto block = blockTemplate.Instantiate(customVerticalLayoutGroup);
    connect(block.Get(), &Item::heightChanged, customVerticalLayoutGroup.Get(),
            &CustomVerticalLayoutGroup::LayoutRebuild);
    return block;
  }

  // Awaited after a pull at the top.
  AsyncAction OnUpdateArticlesEvent;
  // In every frame in which a list that scrolls is at its tail.
  Event<> OnScrollReachedTailEvent;
  // Raised once no dialog has been open for a moment; its handlers are then dropped.
  Event<> ObserveArticleClosedByNotification;

 protected:
  void OnCreated() override;

 private:
  void ClearCategorizedNews();
  void SetTopPadding(qreal padding);
  Task<> Refresh();
  void FitHeaderOperation();
  void WatchTail() const;
  void WatchDialogs();

  Ref<HomeKYACampaignGroupView> campaignGroupViewInstance_;
  qreal secondsWithoutDialog_ = 0;
};

}  // namespace korvel::legacy
