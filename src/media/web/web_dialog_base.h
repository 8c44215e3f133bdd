#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "media/web/web_frame.h"

namespace korvel::media {

// The page that ends the consent form.
inline constexpr auto kConsentEndAddress = "Accounts/consentRequest";

// A full-page dialog around a web page. Its close button shows while the page has a history or another dialog is open.
//
//   FooDialogView {
//       webViewBody: page.webBody
//       WebDialogPage { id: page }
//   }
class WebDialogBaseView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(WebFrame, webViewBody)

 public:
  bool GetActiveFooter() const { return hasFooter_; }
  void SetActiveFooter(bool active);
  void ForeverHideCloseButton();
  // Closes the dialog when a page has loaded whose address contains one of the texts, in the same case.
  void CloseAtAddresses(QStringList texts);
  // One page back, or out of the dialog.
  void OnFooterBackAction();

 protected:
  void OnCreated() override;

 private:
  bool hasFooter_ = true;
};

// Keeps the back key on the footer's back button for as long as the dialog lives, since a press may only turn the page
// back. Unless `Initialized` gives that button a handler, it runs `OnFooterBackAction`.
template <class TView, class TAddendum>
class WebDialogBasePresenter : public DialogBasePresenter<TView, TAddendum> {
 protected:
  void SetBackKey() override {
    WebDialogBaseView& dialog = *this->view;
    if (!dialog.GetActiveFooter()) return;
    if (!dialog.footer->backButton->OnClick.HasHandlers()) {
      dialog.footer->OnClickBackButton(&dialog, &WebDialogBaseView::OnFooterBackAction);
    }
    dialog.PushBackKey(dialog.footer->backButton, true);
  }
};

// Carries nothing: it only marks an item as a button of a browser.
class WebViewButton : public Node {
  Q_OBJECT
  QML_ELEMENT
};

}  // namespace korvel::media
