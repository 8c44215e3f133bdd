#pragma once

#include "contracts/media.h"
#include "media/web/web_dialog_base.h"

namespace korvel::media {

// How the in-app browser (with the phone's user agent when `userAgent` is empty) and the group's browser show their
// pages, with the headers that the server gives them. The group's browser hears the group's sites.
WebView::Options BrowserOptions(const QString& userAgent, const QMap<QString, QString>& headers);
WebView::Options GroupSiteBrowserOptions(const QMap<QString, QString>& headers);

class WebViewDialogView : public WebDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
};

// The general in-app browser.
class WebViewDialogPresenter : public WebDialogBasePresenter<WebViewDialogView, WebViewDialogAddendum> {
 public:
  Task<> Initialized() override;
};

struct CustomWebViewDialogAddendum : WebViewDialogAddendum {
  // Empty leaves the web view's own.
  QString ua;
};

class CustomWebViewDialogView : public WebDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
};

// The same, with a user agent of the caller's.
class CustomWebViewDialogPresenter
    : public WebDialogBasePresenter<CustomWebViewDialogView, CustomWebViewDialogAddendum> {
 public:
  Task<> Initialized() override;
};

struct CommonWebViewDialogAddendum : IAddendum {
  QString url;
  HttpFields customHeaders;
  Action closeAction;
};

class CommonWebViewDialogView : public WebDialogBaseView {
  Q_OBJECT
  QML_ELEMENT
};

// The browser for the group's own sites, which offers any other address to the system's browser. Its opener puts
// itself on the back history first, and the back button returns there.
class CommonWebViewDialogPresenter
    : public WebDialogBasePresenter<CommonWebViewDialogView, CommonWebViewDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void OnHockMessage(const QString& message);
  void BackWebView();

  // Only the first address that starts, after the opening or after a message, is tested.
  bool isOnStaterdCallBack_ = false;
};

}  // namespace korvel::media
