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

QString LongText() {
  return QString("本サービスをご利用になる前に、以下の内容をよくお読みください。\n\n").repeated(14);
}

Task<> OpenTextDialog() {
  const auto view = co_await DialogManager::Load<CommonTextDialogView>();
  view->SetTitle("ご利用にあたって");
  view->SetContent(LongText());
}

Task<> OpenTextSelectDialog() {
  const auto view = co_await DialogManager::Load<CommonTextSelectDialogView>();
  view->SetTitle("応募規約");
  view->SetContent(LongText());
  view->SetDescription("同意のうえ、お進みください。");
}

const Samples kSamples{
    {"CommonDialogView", [] { return ShowMessage("お知らせ", "設定を保存しました。"); }},
    {"CommonErrorDialogView", [] { return ShowError("通信エラー", "電波の良い場所で、もう一度お試しください。"); }},
    {"CommonSelectDialogView", [] { return AskYesNo({"確認", "下書きを破棄しますか？"}); }},
    {"CommonTextDialogView", OpenTextDialog},
    {"CommonTextSelectDialogView", OpenTextSelectDialog},
    {"CommonDialogView/untitled", OpenUntitledMessage},
    {"CommonSelectDialogView/vertical", OpenVerticalQuestion},
    {"AwardBannerView", ShowAwardBanner},
};

}  // namespace
}  // namespace korvel::drive
