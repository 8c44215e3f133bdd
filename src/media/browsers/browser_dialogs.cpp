#include "media/browsers/browser_dialogs.h"

#include "app/main_scene_model.h"
#include "framework/device/url_parameter_utility.h"
#include "framework/shared/open_outside.h"
#include "media/movie_pages/back_history.h"
#include "media/web/page_messages.h"
#include "platform/device/configuration.h"
#include "platform/device/opener.h"

namespace korvel::media {
namespace {

const AddressKey MIRETHSOLVA_INFO_PRIVACY("media.privacy-policy-url", "/info/privacy/");
// Opening this address shows the error text in place of a page.
const AddressKey kPlaceholderAddress("media.placeholder-url", "https://placeholder.example/");

bool IsPrivacyPolicy(const QString& url) { return IsWebUrl(url) && url.contains(MIRETHSOLVA_INFO_PRIVACY.Get()); }

bool StaysInGroupBrowser(const QString& url) { return AppModel().IsGroupSite(url) && !MainSceneModel::IsSnsSite(url); }

// The question shows the address without the tracking parameter.
void AttemptToLoadExternalURL(const QString& url) { ConfirmOpenOutside(UrlParameterUtility::SetParameter(url), url); }

void RouteMessages(const Ref<WebFrame>& frame, const std::function<void(QString)>& hook) {
  frame->Divert(IsPrivacyPolicy, AttemptToLoadExternalURL);
  frame->OnPageStarted.Subscribe(frame, [hook](const QString& url) {
    if (hook && !IsPrivacyPolicy(url)) hook(url);
  });
  frame->OnMessage.Subscribe(frame, [frame, hook](const QString& message, const QString&) {
    if (IsPrivacyPolicy(message)) {
      frame->GoBack();
      AttemptToLoadExternalURL(message);
    } else if (hook) {
      hook(message);
    }
  });
}

void StartBrowser(const Ref<WebDialogBaseView>& view, const WebViewDialogAddendum& addendum, const QString& userAgent) {
  const Ref<WebFrame> frame = view->webViewBody;
  view->SetActiveFooter(addendum.isDisplayFooter);
  if (addendum.isForceUndisplayCloseButton) view->ForeverHideCloseButton();
  view->OnClose.Subscribe(view, addendum.closeAction);
  view->CloseAtAddresses({kConsentEndAddress, "accounts/quov_link", "accounts/quov_cancel", "accounts/quov_take_over"});
  frame->OnPageLoaded.Subscribe(frame, [frame, hook = addendum.loadUrlAction](const QString& url) {
    if (hook) hook(frame->CurrentWebView(), url);
  });
  RouteMessages(frame, addendum.hockMessageAction);

  // Without a footer only the page can end the dialog, so one that fails, or that is no page, must be tried again.
  frame->reloadsFailedPages = !addendum.isDisplayFooter;
  frame->needsWebPage = true;
  frame->ScrollToAnchorOf(addendum.url);
  frame->LoadUrl(addendum.url == kPlaceholderAddress.Get() ? QString() : addendum.url,
                 BrowserOptions(userAgent, WebFrame::Headers(addendum.customHeaders)));
}

}  // namespace

WebView::Options BrowserOptions(const QString& userAgent, const QMap<QString, QString>& headers) {
  return {.reveal = WebView::Reveal::WhenLoaded, .userAgent = userAgent, .headers = headers};
}

WebView::Options GroupSiteBrowserOptions(const QMap<QString, QString>& headers) {
  return {.reveal = WebView::Reveal::WhenStarted, .headers = headers, .alsoHears = [](const QString& url) {
            return AppModel().IsGroupSite(url);
          }};
}

Task<> OpenWebViewDialog(WebViewDialogAddendum addendum) {
  return DialogManager::ChangeScreen<WebViewDialogPresenter>(std::move(addendum));
}

Task<> WebViewDialogPresenter::Initialized() {
  StartBrowser(view, *addendum, {});
  co_return;
}

Task<> CustomWebViewDialogPresenter::Initialized() {
  StartBrowser(view, *addendum, addendum->ua);
  co_return;
}

Task<> CommonWebViewDialogPresenter::Initialized() {
  view->OnClose.Subscribe(view, addendum->closeAction);
  view->CloseAtAddresses({kConsentEndAddress});
  view->footer->OnClickBackButton(this, &CommonWebViewDialogPresenter::BackWebView);

  WebFrame& frame = *view->webViewBody;
  frame.OnMessage.Subscribe(this, [this](const QString& message, const QString&) { OnHockMessage(message); });
  frame.Divert(
      [this](const QString& url) {
        // The blank page that a web view may start with is no address of the user's.
        if (url.contains("about:blank")) return false;
        return !std::exchange(isOnStaterdCallBack_, true) && !StaysInGroupBrowser(url);
      },
      AttemptToLoadExternalURL);
  // The group's sites are heard as the page that the dialog was opened with.
  frame.LoadUrl(addendum->url, GroupSiteBrowserOptions(WebFrame::Headers(addendum->customHeaders)));
  co_return;
}

void CommonWebViewDialogPresenter::OnHockMessage(const QString& message) {
  isOnStaterdCallBack_ = false;
  const bool isMarked = message.startsWith(WebView::kMessagePrefix);
  const QString url = isMarked ? GetWebViewElement(message, WebView::kMessagePrefix) : message;
  if (!IsWebUrl(url) || StaysInGroupBrowser(url)) return;
  // The step back is the dialog's own and uses up the test of the next address, so the page that it returns to is
  // neither held back nor asked about.
  isOnStaterdCallBack_ = view->webViewBody->CanGoBack();
  view->webViewBody->GoBack();
  AttemptToLoadExternalURL(url);
}

void CommonWebViewDialogPresenter::BackWebView() {
  if (view->webViewBody->GoBack()) return;
  view->Close();
  ReopenFromBackHistory();
}

}  // namespace korvel::media
