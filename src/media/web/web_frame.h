#pragma once

#include "framework/base.h"
#include "platform/net/http.h"
#include "platform/ui/button.h"
#include "platform/web/web_view.h"

namespace korvel::media {

// The place of a web page in a screen or dialog; `WebBody` is its template. It shows a spinner until the page is
// revealed, and an error text where there is no page. Its events outlast its web view, which may be replaced or gone
// (every error dialog destroys it): all operations then do nothing, and the user is offered a reload.
//
//   view->webViewBody->OnMessage.Subscribe(this, [this](QString text, QString pageUrl) { ... });
//   view->webViewBody->LoadHtml(html, {.reveal = WebView::Reveal::WhenStarted});
class WebFrame : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, surface)
  TEMPLATE_FIELD(QQuickItem, errorText)
  TEMPLATE_FIELD(Button, reloadButton)
  VIEW_STATE(bool, isLoading, false)
  VIEW_STATE(bool, canReload, false)

 public:
  using Node::Node;

  static QMap<QString, QString> Headers(const HttpFields& fields);

  // Each replaces the web view. An empty address or page shows the error text instead.
  void LoadUrl(const QString& url, const WebView::Options& options = {.reveal = WebView::Reveal::WhenLoaded});
  void LoadHtml(const QString& html, const WebView::Options& options = {.reveal = WebView::Reveal::WhenLoaded});
  // Leaves the frame empty.
  void DestroyWebView();

  // Unset while there is none.
  Ref<WebView> CurrentWebView() const { return webView_; }
  bool CanGoBack() const { return webView_ && webView_->CanGoBack(); }
  bool CanGoForward() const { return webView_ && webView_->CanGoForward(); }
  // Both tell whether there was a page to go to.
  bool GoBack() const;
  bool GoForward() const;
  void EvaluateJS(const QString& script) const;

  // Scrolls to the element that the text from the last "#" of `url` selects, once, after the next finished load.
  void ScrollToAnchorOf(const QString& url);
  // A page change for which `test` holds is not followed, and goes to `handler`. Before the first page has loaded there
  // is none to stay on, so it is followed as well.
  void Divert(std::function<bool(QString)> test, std::function<void(QString)> handler);

  // A page that fails to load gives way to the error text and its reload button, and does not count as loaded.
  bool reloadsFailedPages = false;
  // With `reloadsFailedPages`, so does a document that is no web page, such as data or garbage answered in its place.
  bool needsWebPage = false;

  // Those of `WebView`.
  Event<QString, QString> OnMessage;
  Event<QString> OnPageStarted;
  Event<QString> OnPageLoaded;
  Event<QString> OnHooked;
  Event<> OnWebViewDestroyed;

 protected:
  void OnCreated() override;

 private:
  void Load(bool hasContent, const WebView::Options& options, std::function<void(WebView&)> load);
  void Build();
  bool Admit(const QString& url);
  void FinishLoad(const QString& url);
  Task<> FinishLoadOfWebPage(QString url);
  void ShowError(bool offersReload);
  Task<> ScrollToAnchorLinkAfterOnload(QString anchorLink);

  Ref<WebView> webView_;
  // Owns what listens to `webView_`.
  Lifetime listening_;
  WebView::Options options_;
  std::function<void(WebView&)> load_;
  std::function<bool(QString)> divertTest_;
  std::function<void(QString)> divertHandler_;
  QString anchorLink_;
  bool hasPage_ = false;
};

}  // namespace korvel::media
