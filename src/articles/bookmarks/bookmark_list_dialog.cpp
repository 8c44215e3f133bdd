/*
 * Runs the dialog that lists the bookmarked articles. The model holds the articles and the marks
 * of those switched off; the rows are filled from both and write to the same marks. Both ways out
 * send the marks to the server before closing, and a change made inside an article fetches the
 * list again.
 */
#include "articles/bookmarks/bookmark_list_dialog.h"

#include "articles/article_navigation.h"

namespace korvel::articles {

Articles UserFavoriteArticleListModel::Unmarked() const {
  Articles kept = articles;
  // A mark means switched off: of articles 3, 4 and 5 with 4 marked, 3 and 5 are kept.
  std::erase_if(kept, [this](const auto& article) { return marks->IsMarked(article->article_id); });
  return kept;
}

void UserFavoriteArticleListDialogView::UpdateView(int count) const {
  list->ExpandMaxItemCount(count);
  emptyNotice->setVisible(count == 0);
}

Task<> UserFavoriteArticleListDialogPresenter::Initialized() {
  model_.articles = addendum->articles;
  // The articles are set and FillRow is subscribed before the list starts, so that a row it asks
  // for can be filled.
  view->list->OnUpdateItemEvent.Subscribe(this, &Self::FillRow);
  view->list->Initialized();
  if (HasAddendum()) view->UpdateView(model_.ListCount());
  view->footer->OnClickBackButton(this, &Self::OnClickBackButton);
  view->footer->OnClickCloseButton(this, &Self::OnClickCloseButton);
  view->helpButton->Initialized(HelpType::None);
  model_.marks->SendWhenCleared(view);
  BookmarkWatch::OnBookmarksChanged.Subscribe(view, [this] { UpdateViewByExternalControl(); });
  co_return;
}

void UserFavoriteArticleListDialogPresenter::FillRow(int index, const Ref<DynamicScrollItem>& item) {
  const auto row = item.As<CommentsFavoriteArticleDynamicScrollItem>();
  // The index must lie within the articles, as at() throws otherwise. The marks belong to the
  // model, so a row filled again with another article shows that article's own switch.
  row->SetUpView(model_.articles.at(index), model_.marks);
  row->OnClickedItemFunc = std::bind_front(&Self::OnClickItem, this);
}

void UserFavoriteArticleListDialogPresenter::OnClickItem(int articleId) const {
  FetchAndOpenArticle({.ArticleId = articleId, .ClickArea = ClickArea(), .IsForce = 1});
}

Task<> UserFavoriteArticleListDialogPresenter::UpdateViewByExternalControl() {
  // The list may be going together with the article.
  co_await Within(view, NextFrame());
  Articles articles = co_await Within(view, FetchBookmarks());
  co_await view->contentAnimator->PlayToEnd("FadeOut");
  // Swapped while the content is faded out, and before UpdateView, which makes the list ask for
  // rows by the new count. The marks are left alone, so unsent switches survive the refresh.
  model_.articles = std::move(articles);
  view->UpdateView(model_.ListCount());
  view->contentAnimator->Play("FadeIn");
}

Task<> UserFavoriteArticleListDialogPresenter::OnClickBackButton() {
  const auto turn = leaving_.Enter();
  // Taken before the marks are sent, since sending clears them and Unmarked would then return
  // every article.
  const Articles kept = model_.Unmarked();
  co_await model_.marks->DeleteFavorites();
  view->Close();
  if (addendum->onBack) addendum->onBack(kept);
}

Task<> UserFavoriteArticleListDialogPresenter::OnClickCloseButton() {
  const auto turn = leaving_.Enter();
  // A refusal throws here, so the dialog stays open with its marks and leaving can be tried again.
  co_await model_.marks->DeleteFavorites();
  view->CloseAll();
}

}  // namespace korvel::articles
