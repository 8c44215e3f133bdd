#pragma once

#include "checkin/spot/spot_actions.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "platform/ui/label.h"
#include "platform/ui/picture.h"

// How a check-in ends: with the effect and then the reward, or, when no souvenir fitted, with the result alone.
namespace korvel::checkin {

struct SouvenirCheckInResultAddendum : IAddendum {
  Spot spotData = std::make_shared<SouvenirAreaDetail>();
  SouvenirCheckInsExecuteResultData resultData;
  // Runs when the effect or the result closes.
  Action callbackDetailClose;
};

// A result that the user can share, once.
class ShareableResultView : public DialogBaseView {
  Q_OBJECT
  QML_ANONYMOUS
  TEMPLATE_FIELD(Button, shareButton)
  TEMPLATE_FIELD(Button, closeButton)
  // A campaign's line beside the share button; empty when there is none.
  VIEW_STATE(QString, marqueeShareButton, {})

 public:
  void SetUpShareUI(const SouvenirCheckInResultAddendum& model);
  void HideShareUI() { shareButton->setVisible(false); }

 private:
  Task<> OpenNativeShare(QString text);
  void ShareResult(bool isShared);
};

class SouvenirCheckInEffectDialogView : public ShareableResultView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, souvenirImage)
  TEMPLATE_FIELD(Label, spotNameText)
  // States of the dialog's `animator`.
  TEMPLATE_VALUE(QString, stateName_Start, "Start")
  TEMPLATE_VALUE(QString, stateName_End, "End")

 public:
  void Initialized() override;
  void PlaySouvenirEffect(const SouvenirCheckInResultAddendum& model);
  // Does nothing while an animation plays.
  void CheckClose();

 private:
  bool isFinish_ = false;
};

class SouvenirCheckInEffectDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInEffectDialogView, SouvenirCheckInResultAddendum> {
 public:
  Task<> Initialized() override;

 private:
  // Kept, since a press during the animation does nothing.
  void SetBackKey() override { view->PushBackKey(view->closeButton, true); }
  void NextAction() const;
};

class SouvenirCheckInOnlyResultDialogView : public ShareableResultView {
  Q_OBJECT
  QML_ELEMENT

 public:
  void Initialized() override { CloseOnClick(closeButton); }
};

class SouvenirCheckInOnlyResultDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInOnlyResultDialogView, SouvenirCheckInResultAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->closeButton); }
};

class SouvenirCheckInRewardReceivedDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, textTitle)
  TEMPLATE_FIELD(Button, presentButton)
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_VALUE(int, titleFontSize, 36)
  // Of the number within the title.
  TEMPLATE_VALUE(int, souvenirNumFontSize, 40)
  TEMPLATE_VALUE(QColor, souvenirNumColor, Qt::blue)

 public:
  void Initialized() override;
  void SetUpView(const SouvenirCheckInResultAddendum& model);

  Event<> OnClickedPresentButtonEvent;
};

// Says how many souvenirs the check-in has brought, and offers to give one away.
class SouvenirCheckInRewardReceivedDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInRewardReceivedDialogView, SouvenirCheckInResultAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->closeButton, true); }
  Task<> OnClickPresentButton();
};

}  // namespace korvel::checkin
