#include "media/web/web_frame.h"

#include "media/web/page_messages.h"

namespace korvel::media {
namespace {

bool IsWebPageType(const QString& contentType) {
  return contentType == "text/html" || contentType == "application/xhtml+xml";
}

}  // namespace

QMap<QString, QString> WebFrame::Headers(const HttpFields& fields) {
  QMap<QString, QString> headers;
  for (const auto& [name, value] : fields) headers.insert(name, value);
  return headers;
}

void WebFrame::OnCreated() { reloadButton->OnClick.Subscribe(this, &WebFrame::Build); }

void WebFrame::LoadUrl(const QString& url, const WebView::Options& options) {
  Load(!url.isEmpty(), options, [url](WebView& webView) { webView.LoadUrl(url); });
}

void WebFrame::LoadHtml(const QString& html, const WebView::Options& options) {
  Load(!html.isEmpty(), options, [html](WebView& webView) { webView.LoadHtml(html); });
}

void WebFrame::Load(bool hasContent, const WebView::Options& options, std::function<void(WebView&)> load) {
  if (!hasContent) return ShowError(false);
  options_ = options;
  load_ = std::move(load);
  Build();
}

void WebFrame::Build() {
  DestroyWebView();
  errorText->setVisible(false);
  isLoading = true;
  webView_ = WebView::Create(surface, options_);
  webView_->SetNavigationFilter([self = Ref(this)](const QString& url) { return self->Admit(url); });
  webView_->OnMessage.Forward(listening_, OnMessage);
  webView_->OnPageStarted.Forward(listening_, OnPageStarted);
  webView_->OnHooked.Forward(listening_, OnHooked);
  webView_->OnPageLoaded.Subscribe(listening_, [this](const QString& url) {
    if (reloadsFailedPages && needsWebPage) {
      FinishLoadOfWebPage(url);
    } else {
      FinishLoad(url);
    }
  });
  webView_->OnError.Subscribe(listening_, [this](const QString&, const QString&) {
    if (reloadsFailedPages) ShowError(true);
  });
  webView_->OnDestroyEvent.Subscribe(listening_, [self = Ref(this)] { self->ShowError(true); });
  load_(*webView_);
}

void WebFrame::DestroyWebView() {
  listening_.Renew();
  isLoading = false;
  hasPage_ = false;
  if (!webView_) return;
  Destroy(std::exchange(webView_, nullptr));
  OnWebViewDestroyed.Raise();
}

void WebFrame::ShowError(bool offersReload) {
  DestroyWebView();
  canReload = offersReload;
  errorText->setVisible(true);
}

bool WebFrame::GoBack() const {
  if (!CanGoBack()) return false;
  webView_->GoBack();
  return true;
}

bool WebFrame::GoForward() const {
  if (!CanGoForward()) return false;
  webView_->GoForward();
  return true;
}

void WebFrame::EvaluateJS(const QString& script) const {
  if (webView_) webView_->EvaluateJS(script);
}

void WebFrame::ScrollToAnchorOf(const QString& url) {
  const qsizetype mark = url.lastIndexOf('#');
  anchorLink_ = mark < 0 ? QString() : url.sliced(mark);
}

void WebFrame::Divert(std::function<bool(QString)> test, std::function<void(QString)> handler) {
  divertTest_ = std::move(test);
  divertHandler_ = std::move(handler);
}

bool WebFrame::Admit(const QString& url) {
  if (!divertTest_ || !divertTest_(url)) return true;
  // The web view asks between frames.
  FrameClock::Instance().Post([self = Ref(this), url] { self->divertHandler_(url); });
  return !hasPage_;
}

void WebFrame::FinishLoad(const QString& url) {
  isLoading = false;
  hasPage_ = true;
  OnPageLoaded.Raise(url);
  if (!anchorLink_.isEmpty()) ScrollToAnchorLinkAfterOnload(std::exchange(anchorLink_, {}));
}

Task<> WebFrame::FinishLoadOfWebPage(QString url) {
  const Ref<WebView> loaded = webView_;
  const QString contentType = (co_await loaded->Evaluate("document.contentType")).toString();
  if (webView_ != loaded) co_return;
  if (!IsWebPageType(contentType)) co_return ShowError(true);
  FinishLoad(url);
}

Task<> WebFrame::ScrollToAnchorLinkAfterOnload(QString anchorLink) {
  co_await NextFrame();
  EvaluateJS(AnchorScrollScript(anchorLink));
}

}  // namespace korvel::media
