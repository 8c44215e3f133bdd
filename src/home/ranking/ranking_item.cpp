/*
 * Draws one ranked article and opens it on a tap. The presenter fills the row, and the row holds
 * the presenter in return, so the tap listener has a live target for as long as the row keeps it.
 * An article that fails to open neither raises the event nor marks the row as read.
 */
#include "home/ranking/ranking_item.h"

#include "framework/services/url_texture_cache_service.h"
#include "home/feed/home_child.h"

namespace korvel::home {

void HomeArticlesRankingItemView::Setup(const HomesArticle& article, int ranking) {
  titleText->SetText(article.title);
  dateText->SetText(article.published_date);
  ShowCount(commentCountObject, commentsNumText, article.comment_count);
  ShowCount(likeCountObject, favoriteNumText, article.article_like_count);
  ShowPicture(thumbnail, article.thumbnail_url);
  SetVisitedStyle(article.is_browsed);

  QString tags;
  for (const QString& tag : article.tags) tags += "#" + tag + "　";
  tagsText->SetText(tags);

  rankingText->SetText(ToText(ranking + 1));
  const int last = static_cast<int>(rankingBackgroundImages.size()) - 1;
  // Ranks past the end share the last picture. With four pictures, ranking 2 shows picture 2,
  // while 3 and 9 both show picture 3.
  for (int index = 0; index <= last; ++index)
    rankingBackgroundImages[index]->setVisible(index == std::min(ranking, last));
}

void HomeArticlesRankingItemPresenter::SetupArticlePresenter(const Ref<HomeArticlesRankingItemView>& view,
                                                             const HomesArticle& article, int rank) {
  view_ = view;
  articleId_ = article.article_id;
  // Needs a presenter that is already owned by a shared pointer, so it cannot be made on the
  // stack.
  view->Keep(shared_from_this());
  view->Setup(article, rank);
  RegisterClickListener(view->button, this, &HomeArticlesRankingItemPresenter::OpenArticle);
}

void HomeArticlesRankingItemPresenter::SetVisitedStyle(bool isVisited) const {
  if (view_) view_->SetVisitedStyle(isVisited);
}

Task<> HomeArticlesRankingItemPresenter::OpenArticle() {
  if (!co_await OpenFeedArticle(articleId_, "HomeArticlesRankingItemPresenter")) co_return;
  OnClickedArticleEvent.Raise(articleId_);
  SetVisitedStyle(true);
}

}  // namespace korvel::home
