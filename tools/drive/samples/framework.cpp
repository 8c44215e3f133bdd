/*
 * Opens the common message, error, question, text, help and info dialogs. The two text dialogs are
 * loaded as bare views and filled here, while the others get their content as arguments.
 */
#include "drive/samples.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/dialogs/dialog_manager.h"
#include "framework/dialogs/messages.h"
#include "framework/services/help/common_help.h"
#include "framework/services/popups/info_popup_dialog.h"

namespace korvel::drive {
namespace {

QString LongText() {
  // Fourteen copies of one sentence, each followed by an empty line, give the text dialogs a long
  // body.
  return QString("本サービスをご利用になる前に、以下の内容をよくお読みください。\n\n").repeated(14);
}

Task<> OpenTextDialog() {
  // Load yields the view itself, so its texts can be set only after the await.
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
    {"CommonHelpView", [] { return DialogManager::ChangeScreen<CommonHelpPresenter>(CommonHelpDialogAddendum()); }},
    {"InfoPopupDialogView", [] { return DialogManager::ChangeScreen<InfoPopupDialogPresenter>({.id = 1}); }},
};

}  // namespace
}  // namespace korvel::drive
