/*
 * Shows HTML made by the server in a web view and decides what happens to each text the page sends
 * back. The presenter joins the announcement's body and style and hands them to the view, which
 * loads them and injects a reporter script whenever a page starts or finishes loading. Script
 * messages and hooked addresses meet in one handler, which asks the user before a web link opens
 * in the browser. Back walks through the web view's own history first and closes the dialog once
 * there is none left.
 */
#include "notices/announcements/announcement_dialog.h"

#include "framework/device/log_utility.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/shared/open_outside.h"
#include "media/web/page_messages.h"
#include "notices/announcements/announcement_utility.h"
#include "platform/device/opener.h"

namespace korvel::notices {

void ServerPageDialogView::Initialized() {
  parentWebView->OnMessage.Subscribe(this,
                                     [this](const QString& text, const QString&) { OnClickElementInWebView(text); });
  parentWebView->OnHooked.Subscribe(this, &ServerPageDialogView::OnClickElementInWebView);
  // The reporter script goes in at both events, because a script belongs to one document and is
  // lost when the next one loads.
  for (auto* event : {&parentWebView->OnPageStarted, &parentWebView->OnPageLoaded}) {
    event->Subscribe(this, [this](const QString&) { WebViewOnLoaded(); });
  }
}

// The pattern matches any address, so no link is left out of the hook.
WebView::Options AnnouncementPageOptions() { return {.reveal = WebView::Reveal::WhenStarted, .hookPattern = ".*"}; }

void ServerPageDialogView::InitHTML(const QString& html) {
  LogUtility::Print(LogUtility::Caller::Of(*this), "InitHTML", "Starting to load HTML.");
  html_ = html;
  parentWebView->LoadHtml(html, AnnouncementPageOptions());
  // Runs after LoadHtml, because the override evaluates a script and needs a web view to do it in.
  OnWebViewCreated();
}

void ServerPageDialogView::WebViewOnLoaded() const { parentWebView->EvaluateJS(media::ScrollAndTapReporterScript()); }

void AnnouncementDialogView::OnWebViewCreated() const {
  parentWebView->EvaluateJS(media::UserAgentAndClickReporterScript());
}

void ServerPageDialogView::RestoreHTML() {
  const Ref<WebView> webView = parentWebView->CurrentWebView();
  // A web view that is being destroyed counts as gone. A live one is left alone, so the reader
  // keeps their place in the page.
  if (!webView || IsDying(webView)) InitHTML(html_);
}

namespace {

// `announce` writes the line that says where the browser goes, before it opens.
Task<> OpenLinkInExternalBrowser(QString url, std::function<void()> announce) {
  if (!IsWebUrl(url) || !co_await AskToOpen(OpenQuestion(url))) co_return;
  announce();
  Opener::Open(url);
}

}  // namespace

void ServerPageDialogView::OnClickElementInWebView(const QString& message) const {
  // Taken by value, so that the log line written after the user's answer does not need this view.
  const LogUtility::Caller dialog = LogUtility::Caller::Of(*this);
  LogUtility::Print(dialog, "OnClickElementInWebView", "Message: " + message);
  if (!UrlParameterUtility::IsValidURL(message)) return;
  const QString url = UrlParameterUtility::SetParameter(message);
  OpenLinkInExternalBrowser(
      url, [dialog, url] { LogUtility::Print(dialog, "OnOpenInBrowser", "loading to browser URL '" + url + "'"); });
}

Task<> AnnouncementDialogPresenter::Initialized() {
  if (!HasAddendum()) co_return;
  view->InitHTML(addendum->announcementData.body + addendum->announcementData.css);
  view->footer->SetActiveCloseButton(addendum->closeButtonEnable);
  if (!addendum->closeButtonEnable) view->footer->ForeverIgnoreActiveCloseButton();
  view->footer->OnClickBackButton(this, &AnnouncementDialogPresenter::OnFooterBackAction);
  // The handler captures nothing, so it can still refresh the count after ClearDialogs has taken
  // this dialog away.
  view->footer->OnClickCloseButton([] {
    DialogManager::ClearDialogs();
    AnnouncementUtility::UpdateInfoCount();
  });
}

Task<> AnnouncementDialogPresenter::OnFooterBackAction() {
  // Set before the first wait, so the dialog closes even if the opener's action throws. Only a
  // successful step back in the page dismisses it, and then the count is not refreshed either.
  ScopeGuard close([this] { view->Close(); });
  co_await Invoke(addendum->onBackAction);
  if (view->parentWebView->GoBack()) co_return close.Dismiss();
  co_await AnnouncementUtility::UpdateInfoCount();
}

Task<> OpenAnnouncementDialog(AnnouncementAddendum addendum) {
  return DialogManager::ChangeScreen<AnnouncementDialogPresenter>(std::move(addendum));
}

}  // namespace korvel::notices
