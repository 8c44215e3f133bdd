#pragma once

#include "api/records/check_ins.h"
#include "framework/dialogs/dialog_base_view.h"
#include "framework/services/help/help_button.h"
#include "framework/widgets/small_views.h"
#include "platform/ui/label.h"

namespace korvel::checkin {

// The tile of one region. A region without spots cannot be opened, and is hidden unless the user has cleared some.
class CheckInStatusByAreaView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Button, button)
  VIEW_STATE(QString, areaName, {})
  VIEW_STATE(int, total, 0)
  VIEW_STATE(int, completed, 0)
  VIEW_STATE(bool, isNew, false)

 public:
  using Node::Node;

  // `callback` gets the area's id. `UpdateDetails` keeps both.
  void SetDetails(const CheckInAreas& area, std::function<void(int)> callback);
  void UpdateDetails(const CheckInAreas& area);
};

class SouvenirCheckInTopDialogView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, bannerContainer)
  TEMPLATE_FIELD(GenericBannerView, banner)
  TEMPLATE_FIELD(Button, closeBannerButton)
  TEMPLATE_FIELD(HelpButton, helpButton)
  TEMPLATE_FIELD(Label, currentCheckins)
  TEMPLATE_VALUE(int, currentCheckinsDigit, 2)
  TEMPLATE_FIELD(Label, availableCheckins)
  TEMPLATE_VALUE(int, availableCheckinsDigit, 2)
  VIEW_STATE(qreal, progress, 0)
  TEMPLATE_FIELD(Button, memoryButton)
  TEMPLATE_FIELD(Button, presentButton)
  TEMPLATE_FIELD(Button, logButton)
  TEMPLATE_FIELD(Button, limitedAreaButton)
  TEMPLATE_FIELD(QQuickItem, areaList)
  TEMPLATE_ROW(CheckInStatusByAreaView, areaTemplate)
  TEMPLATE_FIELD(QQuickItem, noAreas)

 public:
  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeIn;
  }
  void Initialized() override;

  // One tile per area, and the totals. The nationwide area and all after it are left out.
  void UpdateAreas(const std::vector<CheckInAreas>& areas);
  void ExistLimitedArea(bool exists) { limitedAreaButton->setVisible(exists); }
  void ExistMemory(bool exists) { memoryButton->setVisible(exists); }

  // Shows the first entry, if there is one.
  void InitCheckInBanner(const std::vector<Popups>& popups, Action onClickListener);
  const HomesBanner& GetBanner() const { return banner->GetBanner(); }
  void SetBannerInactive() { bannerContainer->setVisible(false); }

  Event<int> OnClickAreaButtonEvent;
  // The app is back in the foreground.
  Event<> OnResumeEvent;
};

}  // namespace korvel::checkin
