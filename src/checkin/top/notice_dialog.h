/*
 * Declares a notice dialog whose texts are fixed for each type. The opener describes the notice in
 * the addendum, and the presenter reads that once at initialization to drive the view.
 */
#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label_button.h"

namespace korvel::checkin {

struct SouvenirCheckInNoticeDialogAddendum : IAddendum {
  enum class NoticeType { Invalid, PermissionPlease, GpsOff, NotAgreement };

  // The opener has to choose a type: with this default the presenter sets neither texts nor
  // buttons, and does not subscribe to the yes event.
  NoticeType Type = NoticeType::Invalid;
  // Opens the phone's settings. Without it the notice only informs.
  Action Callback;
};

class SouvenirCheckInNoticeDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, title)
  TEMPLATE_FIELD(Label, content)
  TEMPLATE_FIELD(LabelButton, yesButton)
  TEMPLATE_FIELD(Button, noButton)

 public:
  void Initialized() override;
  void SetTitleAndContentForPermissionPlease();
  void SetTitleAndContentForGpsOff();
  void SetTitleAndContentForNotAgreement();
  void SetYesButtonTextForOpenSetting() { yesButton->label->SetTextKey("SouvenirTop-NoticeDialog-OpenSetting"); }
  // Yes remains as the one button and keeps the text it already has, since only the layout with a
  // callback sets another.
  void SetSingleButton() { noButton->setVisible(false); }

  Event<> OnClickYesButtonEvent;
};

// Says why the position cannot be read.
class SouvenirCheckInNoticeDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInNoticeDialogView, SouvenirCheckInNoticeDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->noButton); }
  void SetUpButtons(Action openSetting);
};

}  // namespace korvel::checkin
