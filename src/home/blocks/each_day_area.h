#pragma once

#include "home/feed/home_child.h"
#include "platform/text/ordered_map.h"

namespace korvel::home {

// Turns pages into the blocks of their days: articles, videos and a banner; the last page adds the tail. It has no cell
// of its own.
class EachDayAreaPresenter : public IHomeChildPresenterBase, public IHomeArticlePresenter {
 public:
  // 0 for the home feed, else the tab's id.
  explicit EachDayAreaPresenter(int categoryId) : categoryId_(categoryId) {}

  Task<> InitializedPresenter(HomesArticlesRequestData page) override;
  // The new blocks wait for `SetParentView`.
  Task<> AddEachDayHomeArticlesRequestData(HomesArticlesRequestData nextPage) {
    return InitializedPresenter(std::move(nextPage));
  }
  void Modify(const HomesArticlesRequestData& page) override;
  void SetParentView(const Ref<HomeScrollerDelegate>& parent) override;
  void SetBrowseArticle(int articleId) override;

  void Initialized() override {}
  void SetView(const Ref<HomeChildView>&) override {}
  qreal GetObjectSize() const override { return 0; }

 private:
  using Blocks = std::vector<std::shared_ptr<IHomeChildPresenterBase>>;

  Blocks MakeBlocks(const HomesArticlesResultData& day);

  int categoryId_;
  // By date.
  OrderedMap<QString, Blocks> eachDayPresenters_;
  Blocks addEachDayPresenters_;
  std::vector<std::shared_ptr<IHomeArticlePresenter>> eachDayArticlePresenters_;
  bool hasTail_ = false;
};

}  // namespace korvel::home
