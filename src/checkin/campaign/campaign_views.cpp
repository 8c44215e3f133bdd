/*
 * Fills the cards, reward buttons and feature tiles of the campaign views and decides which of
 * their buttons can be pressed. Cards and reward buttons both ask the location service whether a
 * check-in's area is among its tags. A card asks again whenever the tags change, while a reward
 * button asks only when InitView or UpdateView is called. What a click does is left to callbacks
 * from the caller.
 */
#include "checkin/campaign/campaign_views.h"

#include <QMetaEnum>

#include "api/settings_store.h"
#include "checkin/location/check_location_service.h"
#include "framework/screens/button_utility.h"
#include "framework/shared/rows.h"
#include "platform/text/text_table.h"

namespace korvel::checkin {
namespace {

// Also false when there is no location service, so without one no area counts as entered.
bool IsInside(const ToolCampaignCheckIn& checkin) {
  const auto* service = CheckLocationService::Find();
  return service && service->Tags().Find(checkin.geo_area_name);
}

QString PeriodEnd(const QString& moment) {
  // The offset is matched as literal text and not applied, so the clock time is shown as sent:
  // "2025-06-01T10:00:00+09:00" becomes "2025/06/01 10:00". Text in another form is shown as a
  // default DateTime.
  return DateTime::ParseExact(moment, "yyyy-MM-dd'T'HH:mm:ss'+09:00'")
      .value_or(DateTime())
      .ToString("yyyy/MM/dd HH:mm");
}

}  // namespace

void ToolCheckinPreviewView::OnCreated() {
  period = GetText("ToolEventPeriod") + "???";
  if (auto* service = CheckLocationService::Find()) {
    service->OnChangeGeoAreaTag.Subscribe(this, &ToolCheckinPreviewView::IsInGeoArea);
  }
}

void ToolCheckinPreviewView::SetUp(const ToolCampaign& campaign, CampaignAction onCheckin, CampaignAction onDetails,
                                   Action onMap) {
  // Kept as a copy, because later tag changes evaluate the check-ins after this call has returned.
  campaign_ = campaign;
  title = campaign.name;
  period = Format("{0}:{1} ～ {2}", GetText("ToolEventPeriod"), PeriodEnd(campaign.start_date),
                  PeriodEnd(campaign.end_date));
  RegisterClickListener(buttonCheckin, std::move(onCheckin), campaign);
  RegisterClickListener(buttonDetails, std::move(onDetails), campaign);
  RegisterClickListener(buttonMap, std::move(onMap));
  // The event reports only later changes, so the button is set here for the tags of this moment.
  // Without the service it keeps the state it had.
  if (CheckLocationService::Find()) IsInGeoArea();
}

void ToolCheckinPreviewView::IsInGeoArea() {
  // any_of is false for an empty list, so the button is off for a campaign without check-ins.
  buttonCheckin->interactable = std::ranges::any_of(campaign_.check_ins, IsInside);
}

void ToolCheckinPreviewView::SetEventPictureEnabled(bool on) {
  overlayMessage->setVisible(on);
  rawImageEventPicture->SetColor(on ? configEventPictureDisplayActive : configEventPictureDisplayInactive);
}

void ToolCheckinPreviewView::SetEventPictureOverlayMessage(bool isAlert, const QString& message) {
  overlayMessage->SetText(message);
  overlayMessage->SetColor(isAlert ? configColorEventOverlayMessageAlert : configColorEventOverlayMessageNormal);
}

void ToolView::Initialized() {
  buttonToolHelp->Initialized(HelpType::ToolTop, HelpButton::Opens::Faq);
  footer->SetActiveCloseButton(false);
}

void ToolView::SetUpCampaignPreviews(const std::vector<ToolCampaign>& campaigns, const CampaignAction& onCheckin,
                                     const CampaignAction& onDetails, const Action& onMap) {
  FillRows(cardList, cardTemplate, campaigns,
           [&](const auto& card, const ToolCampaign& campaign) { card->SetUp(campaign, onCheckin, onDetails, onMap); });
}

void ToolView::SetCampaignPreviewListEnabled(bool isEnabled) {
  scrollCampaignPreviewList->setVisible(isEnabled);
  parentNoCampaignPreviewList->setVisible(!isEnabled);
}

void ToolView::RegisterOnClickToolHelp(Action callback) {
  RegisterClickListener(buttonToolHelp->button, std::move(callback));
}

void ToolCheckinButtonView::InitView(int campaignId, const ToolCampaignCheckIn& checkin) {
  id = campaignId;
  title->SetText(checkin.geo_area_name + GetText("ToolCheckinButtonText", checkin.condition_num));
  point->SetText(Grouped(checkin.item_num));
  UpdateView(checkin);
}

void ToolCheckinButtonView::UpdateView(const std::optional<ToolCampaignCheckIn>& updated) {
  // Without an argument the stored check-in is evaluated again, which takes in a changed position
  // without new data.
  if (updated) checkin_ = *updated;
  const bool isThere = SettingsStore::isAgreement(SettingsStore::AgreementTypes::Position) && IsInside(checkin_);
  // With condition 2 and condition_num 3, being in the area gives 2 + 1 >= 3 and the condition is
  // met; elsewhere 2 >= 3 fails. The sum is made in qint64, so the added 1 cannot overflow an int.
  const bool isMet = qint64{checkin_.condition} + (isThere ? 1 : 0) >= checkin_.condition_num;
  // A met condition for which IsReceiveSpan is false is treated as received: it is masked and its
  // button is off. An unmet one shows neither tag nor mask.
  const bool isReceived = isMet && !IsReceiveSpan(checkin_);
  getTag->setVisible(isMet);
  mask->setVisible(isReceived);
  tagColor = isReceived ? getTagColor : activeTagColor;
  getText->SetTextKey(isReceived ? "MissionRewardGeted" : "MissionRewardGet");
  getButton->interactable = isMet && !isReceived;
}

void ToolCheckinButtonView::SetIsFinished(bool finished) {
  tagFinished->setVisible(finished);
  // UpdateView sets getButton and this sets button, so neither call overwrites the other's member.
  button->interactable = !finished;
}

void ToolCheckinButtonView::RegisterOnButtonClick(Action callback) {
  RegisterClickListener(button, std::move(callback));
}

void ToolFeatureButtonView::OnCreated() {
  // The text key is built from the enumerator's name: Checkin looks up "ToolFeature-Checkin".
  // Renaming an enumerator therefore changes the key it needs in the text table.
  featureName = GetText(QString("ToolFeature-") + QMetaEnum::fromType<ToolFeature>().valueToKey(feature));
}

void ToolFeatureButtonView::SetActive(bool on) {
  buttonFeature->interactable = on;
  // Switching the tile on again does not bring the alert back; it has to be set anew.
  if (!on) showsAlert = false;
}

void ToolFeatureButtonView::RegisterOnClick(Action callback) {
  RegisterClickListener(buttonFeature, std::move(callback));
}

void ToolFeatureButtonView::UnregisterAllClickObservers() { ButtonUtility::RemoveAllButtonListener(buttonFeature); }

}  // namespace korvel::checkin
