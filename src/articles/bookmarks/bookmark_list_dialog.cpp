#include "articles/bookmarks/bookmark_list_dialog.h"

#include "articles/article_navigation.h"

namespace korvel::articles {

void UserFavoriteArticleListDialogView::UpdateView(int count) const {
  list->ExpandMaxItemCount(count);
  emptyNotice->setVisible(count == 0);
}

Task<> UserFavoriteArticleListDialogPresenter::Initialized() {
  view->list->OnUpdateItemEvent.Subscribe(this, &Self::FillRow);
  view->list->Initialized();
  if (HasAddendum()) view->UpdateView(ListCount());
  view->footer->OnClickBackButton(this, &Self::OnClickBackButton);
  view->footer->OnClickCloseButton(this, &Self::OnClickCloseButton);
  view->helpButton->Initialized(HelpType::None);
  marks_->SendWhenCleared(view);
  BookmarkWatch::OnBookmarksChanged.Subscribe(view, [this] { UpdateViewByExternalControl(); });
  co_return;
}

void UserFavoriteArticleListDialogPresenter::FillRow(int index, const Ref<DynamicScrollItem>& item) {
  const auto row = item.As<CommentsFavoriteArticleDynamicScrollItem>();
  row->SetUpView(addendum->articles.at(index), marks_);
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
  addendum->articles = std::move(articles);
  view->UpdateView(ListCount());
  view->contentAnimator->Play("FadeIn");
}

Task<> UserFavoriteArticleListDialogPresenter::OnClickBackButton() {
  const auto turn = leaving_.Enter();
  Articles kept = addendum->articles;
  std::erase_if(kept, [this](const auto& article) { return marks_->IsMarked(article->article_id); });
  co_await marks_->DeleteFavorites();
  view->Close();
  if (addendum->onBack) addendum->onBack(kept);
}

Task<> UserFavoriteArticleListDialogPresenter::OnClickCloseButton() {
  const auto turn = leaving_.Enter();
  co_await marks_->DeleteFavorites();
  view->CloseAll();
}

}  // namespace korvel::articles
