/*
 * Fills the greeting and the carousel from the `top` articles of a page and takes a tap back to
 * the feed. The model settles whether the block exists, and the presenter passes its articles to
 * the view, which builds the cards. A tap comes back as a position, which the presenter turns into
 * an article id. Cards and model rely on the same order, so the view has to be filled again when
 * the articles are replaced.
 */
#include "home/blocks/recommend_area.h"

#include "app/main_scene_model.h"
#include "framework/shared/rows.h"
#include "home/feed/new_home_presenter.h"
#include "platform/text/text_table.h"

namespace korvel::home {

void RecommendAreaModel::Initialized(const HomesArticlesRequestData& page) {
  articles = page.result.articles.top;
  IsExist = !articles.empty();
}

void RecommendAreaView::OnCreated() {
  scrollView->SetParentScrollRect(Ancestor<ScrollView>(this));
  scrollView->OnScrolled.Subscribe(this, [this] { impressions_.ArticleMoveType = MoveType::ImageSwipe; });
  EachFrame([this] { impressions_.Update(scrollView->Velocity().x() != 0); });
  ObserveEveryFrame(
      this, [] { return AppModel().ShownUser().name; }, [this](const QString& name) { SetNickname(name); });
}

void RecommendAreaView::SetNickname(const QString& name) {
  userNameText->SetText(name.isEmpty() ? GetText("HomeRecommendNoNameText") : GetText("HomeRecommendText", name));
}

void RecommendAreaView::SetArticles(const std::vector<std::shared_ptr<HomesArticle>>& articles,
                                    const std::function<void(int)>& onClicked) {
  int position = 0;
  articleItemList_ = FillRows(cards, cardTemplate, articles, [&](const auto& card, const auto& article) {
    card->SetUpMainArticle(*article, onClicked, position++);
  });
  // Sized for the new cards before they get listeners that report to it.
  impressions_.Reset(articleItemList_.size());
  for (int index = 0; const auto& card : articleItemList_) {
    card->InitPositionListener(index++, scrollView->width(),
                               std::bind_front(&CarouselImpressions::MarkArticle, &impressions_));
  }
}

void RecommendAreaView::SetBrowseArticle(int articleId) {
  const auto card = std::ranges::find(articleItemList_, articleId, &HomeMainArticleItemView::ArticleId);
  if (card != articleItemList_.end()) (*card)->SetBrowse(true);
}

void RecommendAreaPresenter::Initialized() {
  view->SetArticles(model.articles, std::bind_front(&RecommendAreaPresenter::OnClickedArticle, Shared(this)));
}

void RecommendAreaPresenter::SetBrowseArticle(int articleId) {
  // The model is marked first, and even without a view, so cards built later start from the mark.
  // An id that is not in this block stops here, before the view is asked.
  if (MarkBrowsed(model.articles, articleId) && HasView()) view->SetBrowseArticle(articleId);
}

void RecommendAreaPresenter::OnClickedArticle(int index) const {
  const int articleId = model.articles.at(index)->article_id;
  BrowsedArticleEvent.Raise(articleId);
  OpenFeedArticle(articleId, NewHomePresenter::RecommendText, true);
}

}  // namespace korvel::home
