#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "mypage/my_page_addenda.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

namespace korvel::mypage {

// Keeps the screen at full brightness for as long as it is in front of the user.
class QRPopupView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, image)
  TEMPLATE_FIELD(DefaultButton, closeButton)
  TEMPLATE_FIELD(Label, qrText)
  TEMPLATE_FIELD(QQuickItem, redCricle)
  TEMPLATE_FIELD(QQuickItem, quovLogo)

 public:
  void Initialized() override;
  void SetData(const QRpopupAddendum& addendum);

 private:
  void SetFullBrightness(bool isFull);
  void OnClickedCloseButton();

  ScopeGuard brightness_;
};

class QRPopupPresenter : public DialogBasePresenter<QRPopupView, QRpopupAddendum> {
 public:
  Task<> Initialized() override;
};

}  // namespace korvel::mypage
