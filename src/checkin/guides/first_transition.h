#pragma once

#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/scroll/snap_scroll_views.h"
#include "platform/ui/label_button.h"

namespace korvel::checkin {

class CheckinFirstTransitionView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(SnapScrollView, snapScrollView)
  TEMPLATE_FIELD(LabelButton, skipButton)
  TEMPLATE_FIELD(Button, rightButton)
  // For the dots, and the size of their bar.
  VIEW_STATE(int, page, 0)
  VIEW_STATE(qreal, barScale, 1)

 public:
  void Initialized() override;

  // By the button, or by a swipe too short to turn the page.
  Event<> OnSkipButrton;

 private:
  void OnIndicatorUpdate();
};

// Three pages about check-ins, which end by asking for the consent to use the position.
class CheckinFirstTransitionPresenter : public DialogBasePresenter<CheckinFirstTransitionView> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->skipButton); }
  void EndFirstDescription() const;
};

class PositionAgreeDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, closeButton)
  TEMPLATE_FIELD(Button, agreeButton)

 public:
  void Initialized() override;

  Event<> OnClickAgree;
};

// Records that consent. Of its addendum only `Callback` is used, which runs when it closes.
class PositionAgreeDialogPresenter : public DialogBasePresenter<PositionAgreeDialogView, GenericDialogAddendum> {
 public:
  Task<> Initialized() override;

 private:
  void SetBackKey() override { view->PushBackKey(view->closeButton); }
  void OnAgree() const;
};

}  // namespace korvel::checkin
