/*
 * Shows a novel's chapter in a web view and acts on the messages its page sends back. The view
 * loads the page and runs the link-marking script; the presenter matches each message against the
 * known prefixes, opens the comment or web dialog if asked, and then closes the viewer.
 */
#include "books/viewers/novel_viewer_dialog.h"

#include "books/comments/book_comment_post.h"
#include "contracts/media.h"
#include "framework/device/safe_area_utility.h"
#include "media/web/page_messages.h"
#include "platform/device/display.h"
#include "platform/device/opener.h"
#include "platform/text/format.h"

namespace korvel::books {
namespace {

std::optional<QString> PayloadOf(const QString& message, const QString& prefix) {
  return message.startsWith(prefix) ? std::optional(message.sliced(prefix.size())) : std::nullopt;
}

}  // namespace

WebView::Options NovelViewerOptions() { return {.reveal = WebView::Reveal::WhenLoaded}; }

void EpubWebViewDialogView::SetWebView(const QString& url) {
  // Subscribed before LoadUrl, so that the first page's start is heard as well.
  for (auto* event : {&webViewBody->OnPageStarted, &webViewBody->OnPageLoaded}) {
    event->Subscribe(this, [this](const QString&) { WebViewOnLoaded(); });
  }
  webViewBody->reloadsFailedPages = true;
  webViewBody->LoadUrl(url, NovelViewerOptions());
  webViewBody->EvaluateJS(media::UserAgentAndClickReporterScript());
  SafeAreaUtility::LogSafeArea(Display::SafeArea());
}

void EpubWebViewDialogView::WebViewOnLoaded() const { webViewBody->EvaluateJS(media::LinkMarkingScript()); }

Task<> EpubWebViewDialogPresenter::Initialized() {
  view->CloseOnClick(view->footer->closeButton);
  // Listening begins before the page loads, so no early message is missed.
  view->webViewBody->OnMessage.Subscribe(this, [this](const QString& text, const QString&) { OnHockMessage(text); });
  view->SetWebView(addendum->result.url);
  co_return;
}

Task<> EpubWebViewDialogPresenter::OnHockMessage(QString message) {
  if (view->IsClosing()) co_return;
  const auto turn = leaving_.Enter();
  if (const auto chapter = PayloadOf(message, WEBVIEW_COMMENT_CHPTER_ID)) {
    // An id that is not a number becomes 0.
    co_await DialogManager::ChangeScreen<BookCommentPostDialogPresenter>(
        {.chapter_ID = ParseInt(*chapter).value_or(0)});
  } else if (const auto url = PayloadOf(message, WEBVIEW_QUESTIONARY_CHPTER_ID); url && IsWebUrl(*url)) {
    co_await media::OpenWebViewDialog({.url = *url});
  } else if (!message.startsWith(WEBVIEW_NEXT_CHPTER_ID)) {
    // Unknown messages end here and leave the viewer open, as does a browser message whose address
    // is no web URL. A next-chapter message passes on and just closes the viewer; its id is not
    // read.
    co_return;
  }
  view->Close();
}

}  // namespace korvel::books
