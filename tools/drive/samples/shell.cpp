#include "api/records/common.h"
#include "app/award_banner.h"
#include "drive/samples.h"
#include "framework/dialogs/common_dialogs.h"

namespace korvel::drive {
namespace {

Task<> OpenUntitledMessage() {
  const auto view = co_await DialogManager::Load<CommonDialogView>();
  view->SetNoTitle();
  view->SetContent("リマインダーを登録しました");
}

Task<> OpenVerticalQuestion() {
  const auto view = co_await DialogManager::Load<CommonSelectDialogView>();
  view->SetTitle("通知の設定");
  view->SetContent("新着記事の通知を受け取りますか？\n設定はあとから変更できます。");
  view->SetYesButtonText("通知を受け取る");
  view->SetNoButtonText("受け取らない");
  view->SetVerticalButtonsGroup();
  view->SetButtonsGroupMoreHighlightColors();
  view->CloseOnClick(view->buttonYes);
}

void ShowAwardBanner() {
  const ClearMissionsRequestData mission{.mission_category = 1, .reward_item_num = 30, .is_instant = true};
  AwardBannerView& banner = AwardBannerView::Instance();
  banner.SetUpView(mission);
  banner.SetUpSubtitle(mission);
  banner.ChangeActiveStatus(true);
}

const Samples kSamples{
    {"CommonDialogView/untitled", OpenUntitledMessage},
    {"CommonSelectDialogView/vertical", OpenVerticalQuestion},
    {"AwardBannerView", ShowAwardBanner},
};

}  // namespace
}  // namespace korvel::drive
