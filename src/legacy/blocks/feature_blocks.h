#pragma once

#include "home/blocks/live_video_area.h"
#include "home/blocks/pickup_article_area.h"
#include "home/blocks/recommend_area.h"
#include "home/ranking/ranking_item.h"

// The blocks above the days of the earlier home screen.
namespace korvel::legacy {

// These three are the same as in the live feed.
using HomeMainArticleView = home::RecommendAreaView;
using HomeKYACampaignItemView = home::PickupArticleItemAreaView;
using HomeLiveMovieBlockView = home::LiveVideoItemAreaView;

using Articles = std::vector<std::shared_ptr<HomesArticle>>;
using ArticleAction = std::function<void(HomesArticle)>;
using LiveMovieAction = std::function<void(HomeMovies)>;

class HomeKYACampaignGroupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, verticalLayout)
  TEMPLATE_FIELD(QQuickItem, spacer)
  TEMPLATE_ROW(HomeKYACampaignItemView, itemTemplate)

 public:
  using Node::Node;

  void SetupArticle(const HomesArticle& article, const ArticleAction& onClick);
  // Makes room below, for when no live movies follow.
  void EnableSpacer() { spacer->setVisible(true); }
};

class HomeLiveMovieGroupView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, blocks)
  TEMPLATE_ROW(HomeLiveMovieBlockView, blockTemplate)

 public:
  using Node::Node;

  // The streams that are live, then those on standby. One whose start is no moment is left out.
  void SetupLiveSection(std::vector<std::shared_ptr<HomeMovies>> movies,
                        const std::vector<HomeMovieChannelMaster>& channels, const LiveMovieAction& onClick);
};

class HomeArticlesRankingView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, rowGroup)
  TEMPLATE_FIELD(DefaultButton, moreButton)
  TEMPLATE_ROW(home::HomeArticlesRankingItemView, rowTemplate)

 public:
  using Node::Node;

  Ref<home::HomeArticlesRankingItemView> InstantiateRankingItem() { return rowTemplate.Instantiate(rowGroup); }
  void OnClickedMoreViewButton(Action action) { RegisterClickListener(moreButton, std::move(action)); }
  void SetActive(bool isActive) { rowGroup->setVisible(isActive); }
};

}  // namespace korvel::legacy
