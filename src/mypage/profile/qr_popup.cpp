/*
 * Shows the user's QR code at full screen brightness, and puts the earlier brightness back on
 * pause, on closing and on destruction.
 */
#include "mypage/profile/qr_popup.h"

#include "app/main_scene_model.h"
#include "platform/content/qr_code.h"
#include "platform/device/display.h"
#include "platform/scene/scene.h"

namespace korvel::mypage {

void QRPopupView::Initialized() {
  RegisterClickListener(closeButton, this, &QRPopupView::OnClickedCloseButton);
  quovLogo->setVisible(AppModel().ShownAccount().is_quov_linked);
  SetFullBrightness(true);
  // IsClosing is asked so that a resume during closing does not brighten the screen again.
  Scene::Instance().OnPause.Subscribe(this, [this](bool paused) { SetFullBrightness(!paused && !IsClosing()); });
  OnDestroyEvent.Subscribe(this, [this] { SetFullBrightness(false); });
}

void QRPopupView::SetData(const QRpopupAddendum& addendum) {
  qrText->SetText(addendum.pseudonym.isEmpty() ? addendum.display_id : addendum.pseudonym);
  redCricle->setVisible(addendum.is_application);
}

void QRPopupView::SetFullBrightness(bool isFull) {
  // The old level has to be restored before it is read below. Otherwise a second call with true
  // would remember 1 as the level to return to.
  brightness_.Release();
  if (!isFull) return;
  brightness_ = ScopeGuard([before = Display::Brightness()] { Display::SetBrightness(before); });
  Display::SetBrightness(1);
}

void QRPopupView::OnClickedCloseButton() {
  SetFullBrightness(false);
  Close();
}

Task<> QRPopupPresenter::Initialized() {
  view->SetData(*addendum);
  view->image->SetImage(MakeQrCode(addendum->qr));
  co_return;
}

}  // namespace korvel::mypage
