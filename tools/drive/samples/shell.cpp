#include "../samples.h"
#include "api/records/common.h"
#include "app/award_banner.h"
#include "framework/dialogs/common_dialogs.h"

namespace korvel::drive {
namespace {

QString Terms() {
  return QString(
             "本アプリでは、コルヴェルシリーズの最新ニュースや動画、アーカイブをお楽しみいただけます。"
             "コメントを投稿する際は、ほかのファンの皆さまが気持ちよく利用できるようご配慮ください。\n\n")
      .repeated(8)
      .trimmed();
}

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

Task<> OpenText() {
  const auto view = co_await DialogManager::Load<CommonTextDialogView>();
  view->SetTitle("ご利用にあたって");
  view->SetContent(Terms());
}

Task<> OpenTextSelect() {
  const auto view = co_await DialogManager::Load<CommonTextSelectDialogView>();
  view->SetTitle("コミュニティガイドライン");
  view->SetContent(Terms().section("\n\n", 0, 1));
  view->SetDescription("上記の内容に同意しますか？");
  view->SetSubmitButtonText("同意する");
  view->CloseOnClick(view->selectButton);
}

void ShowAwardBanner() {
  const ClearMissionsRequestData mission{.mission_category = 1, .reward_item_num = 30, .is_instant = true};
  AwardBannerView& banner = AwardBannerView::Instance();
  banner.SetUpView(mission);
  banner.SetUpSubtitle(mission);
  banner.ChangeActiveStatus(true);
}

const Samples kSamples{
    {"CommonDialogView",
     [] { return OpenMessageDialog({.title = "連携完了", .content = "Quovアカウントとの連携が完了しました。"}); }},
    {"CommonDialogView/untitled", OpenUntitledMessage},
    {"CommonErrorDialogView",
     [] { return ShowError("通信エラー", "通信に失敗しました。\n電波の良い場所でもう一度お試しください。"); }},
    {"CommonSelectDialogView",
     [] { return AskYesNo({.title = "タブの削除", .content = "「プラモデル」タブを削除しますか？"}); }},
    {"CommonSelectDialogView/vertical", OpenVerticalQuestion},
    {"CommonTextDialogView", OpenText},
    {"CommonTextSelectDialogView", OpenTextSelect},
    {"AwardBannerView", ShowAwardBanner},
};

}  // namespace
}  // namespace korvel::drive
