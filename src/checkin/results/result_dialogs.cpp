/*
 * Runs the dialogs that follow a check-in, all fed by the same kind of addendum. The effect dialog
 * plays its start animation, accepts a close only after that, and closes when the end animation is
 * over. Its closing runs the addendum's callback and opens the reward dialog, which can lead on to
 * giving a souvenir away. The plain result has no animation and just runs the callback when it
 * closes.
 */
#include "checkin/results/result_dialogs.h"

#include "framework/device/log_utility.h"
#include "framework/services/url_texture_cache_service.h"
#include "platform/device/native_dialogs.h"
#include "platform/text/text_table.h"
#include "platform/ui/animator.h"
#include "platform/ui/markup_color.h"

namespace korvel::checkin {

void ShareableResultView::SetUpShareUI(const SouvenirCheckInResultAddendum& model) {
  // Trimmed, so that a line of nothing but spaces counts as no campaign.
  marqueeShareButton = model.resultData.campaign_marquee.trimmed();
  RegisterClickListener(shareButton, this, &ShareableResultView::OpenNativeShare, model.resultData.share_text);
}

Task<> ShareableResultView::OpenNativeShare(QString text) {
  // Line breaks are written as a visible \n, which keeps a text of several lines in one log line.
  LogUtility::Log("<color=#9900FF>Native Share | Text :</color> " + SplitLines(text).join("\\n"));
  ShareResult(co_await ShareSheet::Share(text));
}

void ShareableResultView::ShareResult(bool isShared) {
  LogUtility::Log(isShared ? "<color=#9900FF>Native Share | Share Success!</color>"
                           : "<color=#9900FF>Native Share | Share Cancel!</color>");
  // After a cancelled share the button stays, so the user can try again.
  if (isShared) HideShareUI();
}

void SouvenirCheckInEffectDialogView::Initialized() {
  RegisterClickListener(closeButton, this, &SouvenirCheckInEffectDialogView::CheckClose);
}

void SouvenirCheckInEffectDialogView::PlaySouvenirEffect(const SouvenirCheckInResultAddendum& model) {
  spotNameText->SetText(model.spotData->name);
  ShowServerPicture(souvenirImage, model.spotData->souvenir_img);
  // Lowered before the animation starts, so that `CheckClose` ignores presses until the callback
  // raises it.
  isFinish_ = false;
  animator.As<Animator>()->Play(stateName_Start, 0, [this] { isFinish_ = true; });
}

void SouvenirCheckInEffectDialogView::CheckClose() {
  // The flag is taken down as it is read: a second press during the end animation finds false, and
  // the animation is not started twice.
  if (std::exchange(isFinish_, false)) animator.As<Animator>()->Play(stateName_End, 0, [this] { Close(true); });
}

Task<> SouvenirCheckInEffectDialogPresenter::Initialized() {
  view->PlaySouvenirEffect(*addendum);
  view->SetUpShareUI(*addendum);
  view->OnClose.Subscribe(this, &SouvenirCheckInEffectDialogPresenter::NextAction);
  co_return;
}

void SouvenirCheckInEffectDialogPresenter::NextAction() const {
  // The callback goes first, so that the popup behind the effect can close before the reward
  // opens.
  Invoke(addendum->callbackDetailClose);
  DialogManager::ChangeScreen<SouvenirCheckInRewardReceivedDialogPresenter>(addendum);
}

Task<> SouvenirCheckInOnlyResultDialogPresenter::Initialized() {
  view->SetUpShareUI(*addendum);
  view->OnClose.Subscribe(view, addendum->callbackDetailClose);
  co_return;
}

void SouvenirCheckInRewardReceivedDialogView::Initialized() {
  CloseOnClick(closeButton);
  RegisterClickListener(presentButton, OnClickedPresentButtonEvent);
}

void SouvenirCheckInRewardReceivedDialogView::SetUpView(const SouvenirCheckInResultAddendum& model) {
  textTitle->SetFontSize(titleFontSize);
  // The size and colour of the number are passed into the text itself; the label's own font size
  // applies to the rest of the title.
  textTitle->SetText(GetText("SouvenirCheckIn-RewardReceived-TitleFormat", model.resultData.get_present_num,
                             souvenirNumFontSize, HexRgba(souvenirNumColor)));
}

Task<> SouvenirCheckInRewardReceivedDialogPresenter::Initialized() {
  view->SetUpView(*addendum);
  view->OnClickedPresentButtonEvent.Subscribe(this,
                                              &SouvenirCheckInRewardReceivedDialogPresenter::OnClickPresentButton);
  co_return;
}

Task<> SouvenirCheckInRewardReceivedDialogPresenter::OnClickPresentButton() {
  // The reward stays open when the present flow reports false.
  if (co_await OpenPresentFlow(addendum->spotData->souvenir_id)) view->Close();
}

}  // namespace korvel::checkin
