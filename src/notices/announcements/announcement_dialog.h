#pragma once

#include "contracts/notices.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "media/web/web_frame.h"

namespace korvel::notices {

// How an announcement's view shows its HTML.
WebView::Options AnnouncementPageOptions();

// A dialog that shows HTML made by the server. It never leaves that page: a link to the web is offered for the
// browser, and any other is ignored. Its log lines name the class of the dialog itself, not this shared base.
class ServerPageDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(korvel::media::WebFrame, parentWebView)

 public:
  void Initialized() override;
  void InitHTML(const QString& html);
  // Shows the last HTML again if its web view has gone, as every web view does when a request fails.
  void RestoreHTML();

 protected:
  // Runs for each web view that is made, once its page is on its way.
  virtual void OnWebViewCreated() const {}

 private:
  void WebViewOnLoaded() const;
  // Every text that the page sends is logged.
  void OnClickElementInWebView(const QString& message) const;

  QString html_;
};

class AnnouncementDialogView : public ServerPageDialogView {
  Q_OBJECT
  QML_ELEMENT

 protected:
  void OnWebViewCreated() const override;
};

// An announcement's page; also the beginner's guide's.
class AnnouncementDialogPresenter : public DialogBasePresenter<AnnouncementDialogView, AnnouncementAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->footer->backButton, true); }
  Task<> OnFooterBackAction();
};

}  // namespace korvel::notices
