/*
 * Fetches the bookmarks and removes those that the user switches off. A row's button only toggles
 * an id in the shared BookmarkMarks; the server hears of it when DeleteFavorites sends all the ids
 * in one request, either called directly or when the dialog is destroyed.
 */
#include "articles/bookmarks/bookmarks.h"

#include "api/api_request_manager.h"
#include "api/bodies/homes.h"
#include "api/bodies/users.h"
#include "api/records/homes.h"
#include "app/main_scene_presenter.h"
#include "framework/shared/refusal.h"

namespace korvel::articles {

Task<Articles> FetchBookmarks() {
  Articles articles;
  // The first page is requested in any case, and its answer sets the real end: a max of 3 leads to
  // pages 2 and 3, a max of 0 ends the loop. A refusal on a later page fails the whole fetch.
  for (int page = 1, lastPage = 1; page <= lastPage; ++page) {
    const auto answer = co_await Accepted(Api().Request<UserFavoriteArticleListRequestData>(
        ApiPaths::UsersGetFavorites, UsersGetFavoritesFormData{.Page = page}));
    std::ranges::copy(answer.result.articles, std::back_inserter(articles));
    lastPage = answer.result.max;
  }
  co_return articles;
}

void BookmarkMarks::Toggle(int articleId) {
  // Keeps each id at most once, so a second press takes the mark back.
  if (std::erase(ids_, articleId) == 0) ids_.push_back(articleId);
}

Task<> BookmarkMarks::DeleteFavorites() {
  // A call made during a sending returns at once, without waiting for that request or learning its
  // result.
  if (ids_.empty() || isSending_) co_return;
  // The guard lowers the flag on a refusal too, so that a later call can send again.
  const ScopeGuard sending = RaiseFlag(isSending_);
  co_await Accepted(Api().Request<HomesDisableFavoritesRequestData>(ApiPaths::HomesDisableFavorites,
                                                                    HomesDisableFavoritesFormData{.ArticleIds = ids_}));
  ids_.clear();
}

void BookmarkMarks::SendWhenCleared(const Ref<Node>& dialog) {
  dialog->OnDestroyEvent.Subscribe(this, [this] {
    // After a successful DeleteFavorites the ids are empty, so leaving by a button does not send
    // them twice.
    if (!ids_.empty() && !ToString(Main().screenName).startsWith("Start")) DeleteFavorites();
  });
}

void CommentsFavoriteArticleDynamicScrollItem::Initialized() {
  // The listeners read the handler, the marks and the article at the time of the click, so
  // registering them once serves whatever article SetUpView puts in the row later.
  // OnClickedItemFunc must be set by then, as calling an empty function throws.
  articleView->RegisterClickListener([this](int articleId) { OnClickedItemFunc(articleId); });
  RegisterClickListener(deleteButton, [this] {
    marks_->Toggle(ArticleId());
    isFavorite = !marks_->IsMarked(ArticleId());
  });
}

void CommentsFavoriteArticleDynamicScrollItem::SetUpView(const std::shared_ptr<HomesArticle>& article,
                                                         std::shared_ptr<BookmarkMarks> marks) {
  // Must come before the mark is looked up, because ArticleId() asks articleView.
  articleView->SetUpView(article, false);
  articleView->SetupLikeCount(article->article_like_count);
  marks_ = std::move(marks);
  isFavorite = !marks_->IsMarked(ArticleId());
}

}  // namespace korvel::articles
