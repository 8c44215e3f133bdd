/*
 * Fills, shows and hides the banner that announces cleared missions, and binds its tap. The set-up
 * functions write the texts and `ChangeActiveStatus` then shows the banner, while the scene checks
 * keep it to screens whose scene is the main one. The presenter connects the button once for the
 * run.
 */
#include "app/award_banner.h"

#include "app/main_scene_presenter.h"
#include "contracts/mypage.h"
#include "framework/device/log_utility.h"
#include "platform/text/text_table.h"

namespace korvel::app {

namespace {

bool IsMainScene(ScreenName screen) {
  // `None` is ruled out first, so before any screen is set the answer is false without a scene
  // name being looked up.
  return screen != ScreenName::None && MainScenePresenter::GetSceneName(screen) == "Main";
}

}  // namespace

AwardBannerView* AwardBannerView::InScene() { return IsMainScene(Main().screenName) ? Find() : nullptr; }

void AwardBannerView::LeaveSceneFor(ScreenName screen) {
  if (AwardBannerView* banner = Find(); banner && !IsMainScene(screen) && banner->isVisible()) {
    banner->ChangeActiveStatus(false);
  }
}

void AwardBannerView::SetUpTitle(const ClearMissionsRequestData& clearMission) {
  static const QMap<int, QString> kLabelKeys{
      {1, "AwardBannerLabelDaily"}, {2, "AwardBannerLabelMonthly"}, {3, "AwardBannerLabelAchievement"}};
  if (!kLabelKeys.contains(clearMission.mission_category)) return;
  textTitle->SetText(GetText(kLabelKeys[clearMission.mission_category]) + GetText("AwardBannerClear"));
}

void AwardBannerView::SetUpSubtitle(const ClearMissionsRequestData& clearMission) {
  const auto* key =
      clearMission.is_instant ? "AwardBannerLabelSubtitleIsInstantTrue" : "AwardBannerLabelSubtitleIsInstantFalse";
  textSubtitle->SetText(
      Format("{0}{1} {2}!", clearMission.reward_item_num, GetText("AwardBannerCurrency"), GetText(key)));
}

void AwardBannerView::ChangeActiveStatus(bool isActive) {
  LogUtility::Print(this, "ChangeActiveStatus", Format("isActive={0}", isActive));
  setVisible(isActive);
  if (isActive) bannerAnimation->Play("Drop");
}

// Each run of the start-up chain calls this again, so a view that is already set ends the call
// before a second listener is registered.
void AwardBannerPresenter::OnAwardButton() {
  if (view) return;
  SetView(&AwardBannerView::Instance());
  RegisterClickListener(view->awardButton, [] { mypage::OpenMyPageGamePoint(); });
}

}  // namespace korvel::app
