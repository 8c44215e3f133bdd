#pragma once

#include "checkin/spot/spot_actions.h"
#include "framework/dialogs/dialog_base_presenter.h"
#include "framework/shared/one_at_a_time.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

namespace korvel::checkin {

struct SouvenirCheckInsNotificationPopupAddendum : IAddendum {
  struct CheckInsData {
    Spot data;
    // The tag by which the spot was asked for; empty when there is none.
    QString tagName;
  };

  std::vector<CheckInsData> checkIns;
};

class SouvenirCheckInNotificationPopupDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Label, spotName)
  TEMPLATE_FIELD(Picture, spotImage)
  TEMPLATE_FIELD(Label, checkInMarquee)
  TEMPLATE_FIELD(LabelButton, checkInButton)
  TEMPLATE_FIELD(Button, closeButton)

 public:
  void Initialized() override;
  void SetUpView(const SouvenirAreaDetail& spot, bool checkInEnabled);
  // Plays the closing animation, but stays.
  Task<> DummyClose();

  Event<> OnClickedCheckInButtonEvent;
  Event<> OnClickedCloseButtonEvent;
};

// Offers the spots that the user stands in and has not checked in at today, one after the other.
class SouvenirCheckInNotificationPopupDialogPresenter
    : public DialogBasePresenter<SouvenirCheckInNotificationPopupDialogView,
                                 SouvenirCheckInsNotificationPopupAddendum> {
 public:
  // None when there is nothing to offer.
  static Task<std::optional<Addendum>> FetchDataAsync();

  Task<> Initialized() override;

 private:
  // Kept, since it serves every spot.
  void SetBackKey() override { view->PushBackKey(view->closeButton, true); }

  const Addendum::CheckInsData& Current() const { return addendum->checkIns.at(currentIndex_); }
  void ShowCurrent();
  void OnClickCheckInButton();
  Task<> ExecuteCheckIn();
  Task<> CheckViewClose();
  void OpenNextPopup();

  size_t currentIndex_ = 0;
  OneAtATime goingOn_;
};

}  // namespace korvel::checkin
