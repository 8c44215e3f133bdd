#pragma once

#include "checkin/spot/spot_actions.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/scroll/snap_scroll_views.h"
#include "framework/services/help/help_button.h"
#include "platform/ui/label_button.h"
#include "platform/ui/picture.h"

namespace korvel::checkin {

struct SouvenirDetailPopupDialogAddendum : IAddendum {
  // False opens it on the souvenir's tab.
  bool isOpenSpotDetail = true;
  Spot dialogData = std::make_shared<SouvenirAreaDetail>();
  // The spot has closed for good.
  bool lockCheckInByClose = false;
  // Opened from the log: no check-in controls, and no usage log.
  bool lockCheckInByLog = false;
  // Runs after a check-in.
  Action onCheckInCallback;
  // Handed on to the present flow.
  Ref<Item> topTransform;
};

class SouvenirDetailPopupDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(BaseSnapScrollView, snapScrollView)
  TEMPLATE_FIELD(LabelButton, spotTab)
  TEMPLATE_FIELD(LabelButton, souvenirTab)
  TEMPLATE_FIELD(Button, closeButton)

  TEMPLATE_FIELD(Label, spotName)
  TEMPLATE_FIELD(Picture, spotImage)
  TEMPLATE_FIELD(Label, spotDescription)
  TEMPLATE_FIELD(Button, openMapButton)
  TEMPLATE_FIELD(Button, shareButton)
  TEMPLATE_FIELD(Label, checkInMarquee)
  TEMPLATE_FIELD(LabelButton, checkInButton)
  TEMPLATE_FIELD(HelpButton, helpCheckInButton)
  TEMPLATE_FIELD(Label, maintenanceText)
  VIEW_STATE(bool, showsCheckIn, true)
  VIEW_STATE(bool, isUnderMaintenance, false)

  TEMPLATE_FIELD(Picture, souvenirImage)
  TEMPLATE_FIELD(Label, souvenirDescription)
  TEMPLATE_FIELD(Label, presentableCount)
  TEMPLATE_FIELD(Label, receivedCount)
  TEMPLATE_FIELD(LabelButton, presentButton)
  // The user has had the souvenir; and has had it by checking in.
  VIEW_STATE(bool, isSouvenirKnown, false)
  VIEW_STATE(bool, isSouvenirEarned, false)

 public:
  void Initialized() override;
  void SetUpView(const SouvenirDetailPopupDialogAddendum& model, bool checkInEnabled);
  void ShowSpotDetail(bool isPlayAnimation) { ShowPage(0, isPlayAnimation); }
  void ShowSouvenirDetail(bool isPlayAnimation) { ShowPage(1, isPlayAnimation); }
  void SetMaintenanceMode(const SouvenirAreaDetail& data);

  Event<> OnClickedOpenMapButtonEvent;
  Event<> OnClickedShareButtonEvent;
  Event<> OnClickedCheckInButtonEvent;
  Event<> OnClickedPresentButtonEvent;

 private:
  void ShowPage(int page, bool isPlayAnimation);
  void SetUpSouvenir(const SouvenirAreaDetail& spot);
};

}  // namespace korvel::checkin
