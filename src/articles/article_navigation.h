#pragma once

#include "contracts/articles.h"
#include "framework/dialogs/dialog_base_view.h"

// An article hides the dialogs beneath it and closes when it opens another one, which fetches it again on the way back.
namespace korvel::articles {

// Fails when the server refuses, which the user has then been told. `FetchArticleToOpen` is the same for an article
// that its dialog is to show.
Task<HomesArticleDetails> FetchArticle(HomesGetArticleDetailsFormData form);
// Whether the dialog shows the article in a page of its own, rather than opening its address in the browser.
bool HasPage(const HomesArticleDetails& article);

// Opens the article in place of `dialog`, which stays open when the fetch fails.
Task<> ReturnToArticle(Ref<DialogBaseView> dialog, HomesGetArticleDetailsFormData form, bool scrollToComments);
// The same for a dialog that has no other way out: when the fetch fails, it goes by `LeaveArticles`.
Task<> ReturnToArticleOrLeave(Ref<DialogBaseView> dialog, HomesGetArticleDetailsFormData form, bool scrollToComments);

// Closes `dialog` with no article to follow it: the hidden dialogs show again, and the history is forgotten.
void LeaveArticles(const Ref<DialogBaseView>& dialog);

// Tells an open list of bookmarks that one was switched inside an article.
struct BookmarkWatch {
  static void OnSwitchedFavoriteAtExternal() { existSwitchedFavoritesModify = true; }
  // Called when an article goes.
  static void CheckNeedUpdateAtFavoriteArticlListView() {
    if (std::exchange(existSwitchedFavoritesModify, false)) OnBookmarksChanged.Raise();
  }

  static inline bool existSwitchedFavoritesModify = false;
  static inline Event<> OnBookmarksChanged;
};

}  // namespace korvel::articles
