/*
 * Fetches articles, opens them in their dialog, and leads other dialogs back to an article or out
 * of them all. Fetching and opening are separate steps, and the web engine and the dialog's
 * template are got ready early in them to shorten the wait. A refused fetch travels as an
 * exception until FetchAndOpenArticle turns it into false or ReturnToArticleOrLeave falls back to
 * LeaveArticles.
 */
#include "articles/article_navigation.h"

#include "api/api_request_manager.h"
#include "api/records/homes.h"
#include "app/shell.h"
#include "articles/reader/article_presenter.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/shared/refusal.h"
#include "platform/web/web_view.h"

namespace korvel::articles {

Task<HomesArticleDetails> FetchArticle(HomesGetArticleDetailsFormData form) {
  // The page follows the answer, and the web engine loads meanwhile.
  WebView::Prepare();
  const auto answer =
      co_await Accepted(Api().Request<HomesArticleDetailsRequestData>(ApiPaths::HomesGetArticleDetails, form));
  co_return *answer.result.article;
}

// Not a coroutine itself: it hands on FetchArticle's task, so a refusal surfaces where the caller
// awaits it.
Task<HomesArticleDetails> FetchArticleToOpen(HomesGetArticleDetailsFormData form) {
  Task<HomesArticleDetails> fetching = FetchArticle(std::move(form));
  // The dialog's template compiles while the answer is awaited.
  GetTemplate<HomeArticleWebDetailsDialogView>();
  return fetching;
}

// Either one is enough, so an article with styles but an empty body still has a page.
bool HasPage(const HomesArticleDetails& article) { return !article.body.isEmpty() || !article.css.isEmpty(); }

Task<> OpenArticle(std::shared_ptr<HomeArticleWebDetailsAddendum> addendum) {
  // The engine starts while the dialog's template waits for its frame.
  if (addendum && HasPage(addendum->articleDetails)) WebView::StartEngine();
  return DialogManager::ChangeScreen<HomeArticleWebDetailsDialogPresenter>(std::move(addendum));
}

Task<bool> FetchAndOpenArticle(HomesGetArticleDetailsFormData form, HomeArticleWebDetailsAddendum addendum) {
  try {
    // Passes a copy of the form, because its ArticleId is read again below. Only the fetch is
    // inside the try, so a failure while opening still reaches the caller.
    addendum.articleDetails = co_await FetchArticleToOpen(form);
  } catch (const Refused&) {
    co_return false;
  }
  addendum.articleId = form.ArticleId;
  co_await OpenArticle(std::make_shared<HomeArticleWebDetailsAddendum>(std::move(addendum)));
  co_return true;
}

// The parameters are taken by value because the coroutine still uses them after it has been
// suspended.
Task<> ReturnToArticle(Ref<DialogBaseView> dialog, HomesGetArticleDetailsFormData form, bool scrollToComments) {
  const auto details = co_await Within(dialog, FetchArticleToOpen(form));
  co_await OpenArticle(std::make_shared<HomeArticleWebDetailsAddendum>(HomeArticleWebDetailsAddendum{
      .articleDetails = details, .articleId = form.ArticleId, .scrollToComments = scrollToComments}));
  // Comes last, so that a failed fetch leaves the dialog open. ReturnToArticleOrLeave relies on
  // this when it closes the dialog itself.
  dialog->Close();
}

Task<> ReturnToArticleOrLeave(Ref<DialogBaseView> dialog, HomesGetArticleDetailsFormData form, bool scrollToComments) {
  if (!co_await Succeeds(ReturnToArticle(dialog, form, scrollToComments))) LeaveArticles(dialog);
}

void LeaveArticles(const Ref<DialogBaseView>& dialog) {
  dialog->Close();
  DialogManager& dialogs = DialogManager::Instance();
  dialogs.articleDetailHistory.clear();
  dialogs.SetActiveAllDialogs<HomeArticleWebDetailsDialogView>(true);
}

}  // namespace korvel::articles
