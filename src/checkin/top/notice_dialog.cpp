/*
 * Fills the notice from its addendum: the type picks the texts, and the callback decides between
 * two buttons and one. The view turns a click on yes into an event, which the presenter subscribes
 * to while it sets up the buttons. A click on no closes the dialog without passing through the
 * presenter.
 */
#include "checkin/top/notice_dialog.h"

namespace korvel::checkin {

void SouvenirCheckInNoticeDialogView::Initialized() {
  RegisterClickListener(yesButton, OnClickYesButtonEvent);
  CloseOnClick(noButton);
}

void SouvenirCheckInNoticeDialogView::SetTitleAndContentForPermissionPlease() {
  title->SetTextKey("SouvenirTop-NoticeDialog-PermissionPlease-Title");
  content->SetTextKey("SouvenirTop-NoticeDialog-PermissionPlease-Content");
}

void SouvenirCheckInNoticeDialogView::SetTitleAndContentForGpsOff() {
  title->SetTextKey("SouvenirTop-NoticeDialog-GpsOff-Title-Android");
  content->SetTextKey("SouvenirTop-NoticeDialog-GpsOff-Content-Android");
}

void SouvenirCheckInNoticeDialogView::SetTitleAndContentForNotAgreement() {
  title->SetTextKey("SouvenirTop-NoticeDialog-NotAgreement-Title");
  content->SetTextKey("SouvenirTop-NoticeDialog-NotAgreement-Content");
}

Task<> SouvenirCheckInNoticeDialogPresenter::Initialized() {
  using enum Addendum::NoticeType;
  switch (addendum->Type) {
    case PermissionPlease:
      view->SetTitleAndContentForPermissionPlease();
      SetUpButtons(addendum->Callback);
      break;
    case GpsOff:
      view->SetTitleAndContentForGpsOff();
      SetUpButtons(addendum->Callback);
      break;
    case NotAgreement:
      view->SetTitleAndContentForNotAgreement();
      // Passes an empty action whatever the addendum holds, so this notice has the single button
      // even if a callback was set.
      SetUpButtons({});
      break;
    case Invalid:
      break;
  }
  co_return;
}

void SouvenirCheckInNoticeDialogPresenter::SetUpButtons(Action openSetting) {
  // Tested before the lambda below takes the action by move, after which its content can't be
  // relied on.
  if (openSetting) {
    view->SetYesButtonTextForOpenSetting();
  } else {
    view->SetSingleButton();
  }
  view->OnClickYesButtonEvent.Subscribe(this, [this, openSetting = std::move(openSetting)] {
    Invoke(openSetting);
    view->Close();
  });
}

}  // namespace korvel::checkin
