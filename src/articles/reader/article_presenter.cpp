/*
 * Runs the dialog of one article: it prepares the view from the addendum, loads the page and
 * serves the buttons around it. An article without a page is opened by its url instead, while the
 * dialog goes back. Going back, writing a comment and setting a reminder each hold a turn on
 * leaving_ while they work. That turn also keeps RestoreLostPage from loading the page again under
 * a dialog that is about to close.
 */
#include "articles/reader/article_presenter.h"

#include "api/api_request_manager.h"
#include "api/kpi_log_service.h"
#include "api/records/users.h"
#include "app/main_scene_presenter.h"
#include "app/shell.h"
#include "articles/article_navigation.h"
#include "articles/write/comment_write_dialog.h"
#include "contracts/notices.h"
#include "contracts/start.h"
#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/device/web_links.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/shared/open_outside.h"
#include "framework/shared/refusal.h"
#include "media/movie_pages/back_history.h"
#include "platform/async/waits.h"
#include "platform/device/configuration.h"
#include "platform/device/native_dialogs.h"
#include "platform/device/opener.h"
#include "platform/text/text_table.h"

namespace korvel::articles {
namespace {

const ConfigKey<QString> kTrackingLinkMarker("articles.tracking-link-marker", "/web/get-the-app");

QString CheckReplaceURL(const QString& url) {
  const QString marker = kTrackingLinkMarker.Get();
  // Every string contains the empty one, so without the first test an empty marker would send each
  // link to the store.
  return !marker.isEmpty() && url.contains(marker) ? start::GetStoreURL() : url;
}

bool IsArchiveScreen() {
  return ScreenBaseTypes::GetScreenBaseTypes(static_cast<int>(Main().screenName)) == ScreenBaseType::Archive;
}

}  // namespace

Task<bool> AskToOpenInBrowser(QString url, QString name) {
  co_return IsWebUrl(url) && co_await AskToOpen(OpenQuestion({}, name));
}

void OpenArticleLink(const QString& url) {
  LogUtility::Log("loading to browser URL '" + url + "'");
  // The exchange comes first, so the parameter is set on the store's address too.
  Opener::Open(UrlParameterUtility::SetParameter(CheckReplaceURL(url)));
}

Task<> HomeArticleWebDetailsDialogPresenter::Initialized() {
  // Article() and most steps below read the addendum, so the dialog closes before it has
  // subscribed to anything.
  if (!HasAddendum()) {
    LogUtility::Log("No Addendum received. Closing...");
    view->Close();
    co_return;
  }
  DialogManager& dialogs = DialogManager::Instance();
  dialogs.SetActiveAllDialogs<HomeArticleWebDetailsDialogView>(false);
  // Fading in would show the screen through the dialogs that have just been hidden.
  if (dialogs.Count() > 1) view->WaitOpen(true);
  // Bound ahead of the early return for an article without a page, so that the closing of such a
  // dialog is heard as well.
  view->OnClose.Subscribe(view, addendum->closeAction);
  view->OnDestroyEvent.Subscribe(view, BookmarkWatch::CheckNeedUpdateAtFavoriteArticlListView);
  Guarded([this] { Invoke(addendum->markVisited); });

  view->SetCommentCount(Article().comment_count);
  view->SetWriteCommentEnabled(Article().CanWriteNewComment(), Article().body.isEmpty(), Article().was_write);
  view->SetButtonTextOpenBrowser(Article().site_name);
  view->SetFooterButtonCloseDialog(!IsArchiveScreen());
  BindButtons();

  if (!HasPage(Article())) {
    // Started but not awaited: the url is opened without waiting for the way back to finish.
    BackWebView();
    LanchWebUrl::OpenUrl(Article().url);
    co_return;
  }
  view->SetStartOnComments(addendum->scrollToComments);
  // The page can send messages as soon as it starts, so the listener has to be in place before
  // LoadPage.
  view->OnPageMessage.Subscribe(this, &Self::OnClickElementInWebView);
  dialogs.destroyDialog.Subscribe(view, [this](bool) { RestoreLostPage(); });
  LoadPage();
}

void HomeArticleWebDetailsDialogPresenter::BindButtons() {
  view->footer->OnClickBackButton(this, &Self::BackWebView);
  view->footer->OnClickCloseButton(this, &Self::OnHardExit);
  RegisterClickListener(view->openBrowserButton, this, &Self::OnOpenInBrowser);
  RegisterClickListener(view->shareButton, this, &Self::OpenNativeShare);
  RegisterClickListener(view->writeCommentButton, this, &Self::OnWriteComment);
  RegisterClickListener(view->reminderButton, this, &Self::OnClickRemingerButton);
}

void HomeArticleWebDetailsDialogPresenter::LoadPage() {
  // Set before the load, because the view reads the position when the page reports that it has
  // started or loaded.
  view->setupStartOnReturnScrollY(addendum->returnScrollY);
  // With a body, the view shows css and body joined as one HTML text and merely logs the url.
  // Without one, it loads the url.
  view->LoadWebView(Article().css + Article().body, Article().url, !Article().body.isEmpty());
}

// The error dialog of a failed request takes the page away, and so does a link to another article.
Task<> HomeArticleWebDetailsDialogPresenter::RestoreLostPage() {
  // A dialog that goes is still there, and one that comes is not yet.
  co_await DelayFrames(2);
  // Things may have changed during the wait. There is nothing to restore if the page is still
  // there, and no use in it if the dialog is closing or about to be replaced.
  if (view->HasWebView() || view->IsClosing() || leaving_.Busy()) co_return;
  // Only the last of the manager's children reloads. An article beneath another dialog stays
  // without its page until a later destroyDialog finds it on top.
  if (Children(&DialogManager::Instance()).back() == Ref<Item>(view)) LoadPage();
}

Task<> HomeArticleWebDetailsDialogPresenter::HandOver(Task<> opening) {
  // The dialog being opened raises an event that would change this view's close button; this lets
  // one such change pass.
  view->OnceIgnoreActiveCloseButton();
  // Closing waits for the opening, so an exception from it leaves the article on screen.
  co_await opening;
  view->Close();
}

Task<> HomeArticleWebDetailsDialogPresenter::BackWebView() {
  const auto turn = leaving_.Enter();
  // Read beforehand, because reopening may use up entries. Afterwards an empty history could not
  // tell "nowhere to go back to" from "the earlier page failed to open".
  const bool hadHistory = !DialogManager::Instance().articleDetailHistory.empty();
  if (co_await media::ReopenFromBackHistory()) {
    view->Close();
  } else if (!hadHistory) {
    LeaveArticles(view);
  } else {
    // A movie page that could not be fetched again leaves this article where it was, and the user has been told. The
    // back key that asked has been spent.
    view->PushBackKey(view->PushedBackKey());
  }
}

void HomeArticleWebDetailsDialogPresenter::OnHardExit() {
  LogUtility::Log("Closing all Home Article WebView Dialog views...");
  DialogManager::ClearDialogs();
}

Task<> HomeArticleWebDetailsDialogPresenter::OnWriteComment() {
  const auto turn = leaving_.Enter();
  LogUtility::Log("User wants to write a brand new parent comment.");
  co_await HandOver(DialogManager::ChangeScreen<ArticleCommentWriteDialogPresenter>({
      .articleId = addendum->articleId,
      .articleTitle = Article().title,
      .publish_date = Article().published_date,
      .siteName = Article().site_name,
      .articleURL = Article().url,
  }));
}

Task<> HomeArticleWebDetailsDialogPresenter::OnClickRemingerButton() {
  // Taken before the request, so the wait for the server already counts as leaving.
  const auto turn = leaving_.Enter();
  // The answer is not used here, but the reminder opens only once this request has come through.
  co_await Within(view, Accepted(Api().Request<UsersGetRecommendTagsRequestData>(ApiPaths::UsersGetRecommendTags)));
  co_await HandOver(notices::OpenReminderDialog({
      .tags = Article().tag_details,
      .title = Article().title,
      .thumbnailUrl = Article().thumbnail_url,
      .publishedDate = Article().published_date,
      .isFromWebDetails = true,
      .articleId = addendum->articleId,
  }));
}

Task<> HomeArticleWebDetailsDialogPresenter::OnOpenInBrowser() {
  // Reported before the question, so the transition counts even if the user then declines.
  KPIUtility::ReportKPITransition(KPIUtility::TransitionType::PublisherSite, addendum->articleId, Article().site_name);
  if (co_await AskToOpenInBrowser(Article().url, Article().site_name)) OpenArticleLink(Article().url);
}

void HomeArticleWebDetailsDialogPresenter::OpenNativeShare() const {
  // Without an address there is nothing to share, so no sheet opens.
  if (Article().url.isEmpty()) return;
  ShareSheet::Share(GetText("SNSShareMessage", GetText("SNSShareTag"), Article().title), Article().url);
}

}  // namespace korvel::articles
