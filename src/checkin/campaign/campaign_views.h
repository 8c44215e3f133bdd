#pragma once

#include "framework/dialogs/dialog_base_view.h"
#include "framework/services/help/help_button.h"
#include "mypage/mission_rows/mission_rows.h"

// The views of the check-in campaigns. No presenter drives them.
namespace korvel::checkin {

// The card of a campaign. Its check-in button follows the geofence.
class ToolCheckinPreviewView : public Node {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(Picture, rawImageEventPicture)
  TEMPLATE_FIELD(Label, overlayMessage)
  TEMPLATE_FIELD(Button, buttonCheckin)
  TEMPLATE_FIELD(Button, buttonDetails)
  TEMPLATE_FIELD(Button, buttonMap)
  TEMPLATE_VALUE(QColor, configColorEventOverlayMessageAlert, Theme::warning)
  TEMPLATE_VALUE(QColor, configColorEventOverlayMessageNormal, Theme::text)
  TEMPLATE_VALUE(QColor, configEventPictureDisplayActive, Qt::darkGray)
  TEMPLATE_VALUE(QColor, configEventPictureDisplayInactive, Qt::white)
  VIEW_STATE(QString, title, {})
  VIEW_STATE(QString, period, {})
  VIEW_STATE(bool, isNew, false)

 public:
  using CampaignAction = std::function<void(ToolCampaign)>;
  using Node::Node;

  void SetUp(const ToolCampaign& campaign, CampaignAction onCheckin, CampaignAction onDetails, Action onMap);
  // On, the message lies over the tinted picture.
  void SetEventPictureEnabled(bool on);
  void SetEventPictureOverlayMessage(bool isAlert, const QString& message);

 protected:
  void OnCreated() override;

 private:
  void IsInGeoArea();

  ToolCampaign campaign_;
};

class ToolView : public DialogBaseView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(HelpButton, buttonToolHelp)
  TEMPLATE_FIELD(QQuickItem, scrollCampaignPreviewList)
  TEMPLATE_FIELD(QQuickItem, cardList)
  TEMPLATE_ROW(ToolCheckinPreviewView, cardTemplate)
  TEMPLATE_FIELD(QQuickItem, parentNoCampaignPreviewList)

 public:
  using CampaignAction = ToolCheckinPreviewView::CampaignAction;

  ChangeSceneAnimationTypes SceneIntroductionAnimationType() const override {
    return ChangeSceneAnimationTypes::FadeAndLeftSlideIn;
  }
  void Initialized() override;

  void SetUpCampaignPreviews(const std::vector<ToolCampaign>& campaigns, const CampaignAction& onCheckin,
                             const CampaignAction& onDetails, const Action& onMap);
  // Off, the notice that there is no campaign takes the list's place.
  void SetCampaignPreviewListEnabled(bool isEnabled);
  void RegisterOnClickToolHelp(Action callback);
};

// The reward for one condition of a campaign.
class ToolCheckinButtonView : public korvel::mypage::MypageBaseMissionView {
  Q_OBJECT
  QML_ELEMENT
  TEMPLATE_FIELD(QQuickItem, tagFinished)
  TEMPLATE_FIELD(Button, button)
  TEMPLATE_VALUE(QColor, getTagColor, Theme::fill)

 public:
  void InitView(int campaignId, const ToolCampaignCheckIn& checkin);
  // Standing in the condition's area counts as one more check-in.
  void UpdateView(const std::optional<ToolCampaignCheckIn>& updated = {});
  void SetIsFinished(bool finished);
  void RegisterOnButtonClick(Action callback);

 private:
  ToolCampaignCheckIn checkin_;
};

class ToolFeatureButtonView : public Node {
  Q_OBJECT
  QML_ELEMENT

 public:
  enum ToolFeature { Unspecified, Checkin, Request, RelatedServices };
  Q_ENUM(ToolFeature)

  TEMPLATE_VALUE(ToolFeature, feature, Unspecified)
  TEMPLATE_FIELD(Button, buttonFeature)
  VIEW_STATE(QString, featureName, {})
  VIEW_STATE(QString, icon, {})
  VIEW_STATE(bool, showsAlert, false)

 public:
  using Node::Node;

  // Off, it is an empty tile.
  void SetActive(bool on);
  void RegisterOnClick(Action callback);
  void UnregisterAllClickObservers();

 protected:
  void OnCreated() override;
};

}  // namespace korvel::checkin
