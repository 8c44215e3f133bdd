/*
 * Shows a back and a close button only while someone has registered for them: SetActive(true)
 * hides both, each registration brings its own back, and SetActive(false) drops the callbacks.
 */
#include "footer/bar/footer_controls.h"

namespace korvel::footer {

void FooterControlsView::Initialized() {
  // The buttons are tied to the events once, and callbacks come and go behind them.
  RegisterClickListener(buttonBack, OnClickedBackButtonEvent);
  RegisterClickListener(buttonClose, OnClickedCloseButtonEvent);
  buttonBack->label->SetTextKey("HomeArticleDetailWebDialogBackButton");
  buttonClose->label->SetTextKey("HomeArticleDetailWebDialogCloseButton");
}

void FooterControlsView::SetFooterHeight(qreal baseHeight, qreal scale) {
  setHeight(baseHeight * scale);
  buttonBack->setScale(scale);
  buttonClose->setScale(scale);
}

void FooterControlsView::RegisterBackButtonClickEvent(Action callback) {
  OnClickedBackButtonEvent.Subscribe(this, std::move(callback));
  buttonBack->setVisible(true);
}

void FooterControlsView::RegisterCloseButtonClickEvent(Action callback) {
  OnClickedCloseButtonEvent.Subscribe(this, std::move(callback));
  buttonClose->setVisible(true);
}

void FooterControlsView::SetActive(bool active) {
  // Registrations must follow this call, or their buttons are hidden again.
  if (active) {
    buttonBack->setVisible(false);
    buttonClose->setVisible(false);
  } else {
    OnClickedBackButtonEvent.Clear();
    OnClickedCloseButtonEvent.Clear();
  }
  setVisible(active);
}

}  // namespace korvel::footer
