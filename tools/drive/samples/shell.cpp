/*
 * Shows the common dialogs and small pieces of the shell: the award banner, the developers'
 * read-outs, text links and the endless row. Dialogs are loaded through the DialogManager and
 * filled in place. The read-outs and the two pieces on cards go into the scene's overlay instead,
 * and the cards are written as QML text that ShowCard compiles. Pieces that need a start call get
 * it here, after they have been created.
 */
#include "api/records/common.h"
#include "app/award_banner.h"
#include "drive/samples.h"
#include "framework/device/diagnostic_displays.h"
#include "framework/dialogs/common_dialogs.h"
#include "framework/scroll/infinite_scroll.h"
#include "framework/widgets/text_hyper_link.h"
#include "platform/scene/scene.h"
#include "platform/ui/design/theme.h"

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
  // Stacks the two buttons, whose labels are longer than a plain yes or no.
  view->SetVerticalButtonsGroup();
  view->SetButtonsGroupMoreHighlightColors();
  view->CloseOnClick(view->buttonYes);
}

void ShowAwardBanner() {
  const ClearMissionsRequestData mission{.mission_category = 1, .reward_item_num = 30, .is_instant = true};
  // The banner is a single shared instance, so it is refilled here and not created. Title and
  // subtitle both come from the same mission record, and it is made active only once they are set.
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

// The developers' read-outs hide themselves as they start; shown here one above the other, below the header.
template <class TDisplay>
Task<> ShowReadout(int row) {
  // Rows count from 0 at the top: row 0 sits at y = 120, row 1 lower by one read-out's height plus
  // the small gap.
  const Ref<TDisplay> readout = GetTemplate<TDisplay>().Instantiate(Scene::Instance().Overlay());
  readout->setPosition({Theme::margin, 120 + row * (readout->height() + Theme::gapSmall)});
  // Gives the read-out a frame to start and hide itself; if it were made visible before that, it
  // would be hidden again.
  co_await NextFrame();
  readout->setVisible(true);
}

// No screen places these two pieces yet, so they are shown on a card of their own.
Ref<Item> ShowCard(const QByteArray& qml) {
  QQmlEngine& engine = Scene::Instance().Engine();
  // The engine is passed twice, once to compile with and once as the QObject parent, so it owns
  // the component and deletes it in the end.
  auto* component = new QQmlComponent(&engine, &engine);
  // The imports are put in front of the text, so callers pass only the root object. The URL gives
  // the inline text a base for relative paths and a name in error messages.
  component->setData("import QtQuick\nimport Korvel.Platform\nimport Korvel.Shell\n" + qml,
                     QUrl("qrc:/drive/card.qml"));
  return Template<Item>(component).Instantiate(Scene::Instance().Overlay());
}

void ShowTextLinks() {
  // The body holds both kinds of link, an anchor tag and a bare address within the text. The
  // TextHyperLink lies inside the BodyText and fills it, so it covers the whole text.
  const Ref<Item> card = ShowCard(R"(Card {
    x: Theme.margin; y: 160; width: 750 - 2 * Theme.margin
    HeadingText { text: "イベントのお知らせ" }
    BodyText {
      markup: true
      text: '『コルヴェル 氷海の灯台守』上映会の詳細は<a href="https://korvel.example/events/lighthouse">特設ページ</a>' +
            'をご覧ください。グッズの予約は https://shop.korvel.example/items/lighthouse/2025/summer/poster.html ' +
            'から受け付けています。'
      TextHyperLink { anchors.fill: parent }
    }
  })");
  // Searches the card for the links, since ShowCard returns only its root item.
  for (const Ref<TextHyperLink>& links : Descendants<TextHyperLink>(card)) links->ParseURLLinks();
}

void ShowEndlessRow() {
  // The six episodes are 240 wide, 1440 together even without gaps, so they overrun the 750 of the
  // row and there is something to scroll. The row finds its content through the id items, and the
  // panel clips what lies outside.
  const Ref<Item> card = ShowCard(R"(Panel {
    component Episode: Panel {
      property alias title: name.text
      width: 240; height: 320; color: Theme.selected
      TitleText { id: name; anchors.centerIn: parent }
    }
    y: 160; width: 750; height: 460; radius: 0; clip: true
    HeadingText { x: Theme.margin; y: Theme.gap; text: "今週の配信" }
    InfiniteScroll {
      y: 110; width: 750; height: 320; bookScrollContent: items
      InfiniteScrollContent {
        id: items; anchors.fill: parent; itemSpacing: Theme.gap
        Episode { title: "第1話" } Episode { title: "第2話" } Episode { title: "第3話" }
        Episode { title: "第4話" } Episode { title: "第5話" } Episode { title: "第6話" }
      }
    }
  })");
  for (const Ref<InfiniteScroll>& row : Descendants<InfiniteScroll>(card)) {
    // The content is initialized before the row that scrolls it.
    row->bookScrollContent->InitializeScrollContent();
    row->InitializeScroll();
  }
}

// Plain functions and lambdas are mixed here: a lambda is used where the call needs arguments,
// such as the row number of a read-out.
const Samples kSamples{
    {"CommonDialogView", [] { return ShowMessage("お知らせ", "設定を保存しました。"); }},
    {"CommonErrorDialogView", [] { return ShowError("通信エラー", "電波の良い場所で、\nもう一度お試しください。"); }},
    {"CommonSelectDialogView", [] { return AskYesNo({"確認", "下書きを破棄しますか？"}); }},
    {"CommonTextDialogView", OpenTextDialog},
    {"CommonTextSelectDialogView", OpenTextSelectDialog},
    {"CommonDialogView/untitled", OpenUntitledMessage},
    {"CommonSelectDialogView/vertical", OpenVerticalQuestion},
    {"AwardBannerView", ShowAwardBanner},
    {"FpsDisplay", [] { return ShowReadout<FpsDisplay>(0); }},
    {"MemoryDisplay", [] { return ShowReadout<MemoryDisplay>(1); }},
    {"TextHyperLink", ShowTextLinks},
    {"InfiniteScroll", ShowEndlessRow},
};

}  // namespace
}  // namespace korvel::drive
