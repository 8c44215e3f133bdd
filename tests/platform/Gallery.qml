import QtQuick
import Korvel.Platform

// Every design piece, on four phone-sized pages side by side.
Row {
    id: gallery

    readonly property Picture photo: Picture {}

    component Page: Item {
        width: 750
        height: 1334
    }

    Page {
        PageFrame {
            title: "お知らせとニュース"
            actions: [IconButton { icon: "search" }, IconButton { icon: "help_outline" }]
            header.leading: IconButton { icon: "arrow_back" }

            TabRow {
                id: tabs

                TabButton { text: "すべて"; selected: true }
                TabButton { text: "イベント"; marked: true }
                TabButton { text: "メンテナンス" }
            }
            ScrollStack {
                anchors.topMargin: tabs.height

                Thumbnail {
                    image: gallery.photo.image
                    height: 300
                    radius: Theme.radius

                    Shade { radius: parent.radius }
                    Badge { x: 20; y: 20; text: "NEW" }
                    TitleText { x: 24; y: 226; text: "星港フェスティバル開幕 🎉" }
                }
                PageDots { count: 5; current: 1; anchors.horizontalCenter: parent.horizontalCenter }
                SectionHeading {
                    text: "新着の記事"

                    TextButton { text: "もっと見る"; trailingIcon: "chevron_right" }
                }
                Card {
                    Row {
                        spacing: Theme.gap

                        Thumbnail { image: gallery.photo.image; width: 220; height: 160 }
                        Stack {
                            width: 394
                            spacing: Theme.gapTiny

                            HeadingText { text: "第三航路の新しい灯台守が決定、就任式は来月の満月の夜に開かれます"; maxLines: 2 }
                            Row {
                                spacing: Theme.gap

                                IconText { icon: "favorite"; iconColor: Theme.like; text: "1,204" }
                                IconText { icon: "chat_bubble_outline"; text: "86" }
                                CaptionText { text: "2025.06.02"; color: Theme.textMuted }
                            }
                        }
                    }
                }
                EvenRow {
                    Thumbnail {}
                    Thumbnail { image: gallery.photo.image; greyscale: true }
                    Thumbnail { image: gallery.photo.image; color: "grey" }
                }
                Row {
                    spacing: Theme.gapSmall

                    Thumbnail {
                        width: 240

                        Icon { anchors.centerIn: parent; name: "play_circle_filled"; size: 64 }
                    }
                    Picture {
                        width: 112
                        height: 112

                        StandIn { radius: width / 2; icon: "military_tech" }
                    }
                    EmptyCell { size: 112 }
                }
                Row {
                    spacing: Theme.gapSmall

                    Badge { text: "受付中"; tone: Theme.success; soft: true }
                    Badge { text: "抽選"; tone: Theme.warning; soft: true }
                    Badge { text: "LIVE"; tone: Theme.danger }
                    Badge { text: "終了"; tone: Theme.raised }
                    CountBadge { text: "3" }
                    CountBadge { text: "99+" }
                }
                BodyText {
                    objectName: "markup"
                    markup: true
                    text: "<sprite=1> <color=#FFEB04FF>ボーナス</color>は<b>本日まで</b>。<#74b8ff><u><link=\"a\">詳しく</link></u></color>は <i> の欄をご覧ください。長い文は二行目の終わりで省略され、その先は表示されません。"
                    maxLines: 2
                }
            }
        }
    }
    Page {
        PageFrame {
            title: "マイページ"

            ScrollStack {
                padding: 0
                spacing: 0

                ListRow {
                    text: "ゆぽ太郎"
                    detail: "ランク 12 ・ フォロワー 48"
                    leading: Avatar { image: gallery.photo.image }

                    OutlineButton { text: "フォロー"; compact: true }
                }
                ListRow { icon: "notifications"; text: "お知らせ"; RedDot {} }
                ListRow { icon: "stars"; text: "ポイント"; value: "12,400 pt"; selected: true }
                ListRow { text: "名無しの旅人"; leading: Avatar { size: 64 } trailingIcon: ""; muted: true; Switch { isOn: true } }
                Stack {
                    padding: Theme.margin
                    spacing: Theme.gap

                    Card {
                        CaptionText { text: "今月のチェックイン" }
                        DisplayText { markup: true; text: "128<size=28> 回</size>" }
                        ProgressBar { value: 0.64 }
                        SmallText { text: "次のランクまであと72回" }
                        Divider {}
                        InfoRow { name: "よく行く場所"; text: "星港ターミナル" }
                    }
                    PrimaryButton { text: "チェックインする"; icon: "place" }
                    EvenRow {
                        SecondaryButton { text: "キャンセル" }
                        DangerButton { text: "削除する" }
                        PrimaryButton { text: "受付は終了しました"; interactable: false }
                    }
                    Flow {
                        width: parent.childWidth
                        spacing: Theme.gapSmall

                        Chip { text: "アニメ"; selected: true }
                        Chip { text: "ゲーム" }
                        Chip { text: "グッズ"; trailingIcon: "close" }
                        Chip { text: "ライブ"; interactable: false }
                        IconButton { icon: "add"; size: 60; color: Theme.raised }
                    }
                }
            }
        }
    }
    Page {
        PageFrame {
            title: "ご意見・ご要望"

            ScrollStack {
                spacing: Theme.gapSmall

                SearchField { placeholder: "キーワードで検索"; IconButton { icon: "close"; size: 60 } }
                FieldLabel { text: "ニックネーム" }
                TextField { objectName: "focused"; text: "ゆぽ太郎"; characterLimit: 12; counter: true }
                TextField { text: "yupo@"; invalid: true }
                TextArea { placeholder: "内容を入力してください"; characterLimit: 400; height: 170 }
                Notice { text: "個人情報は入力しないでください。いただいた内容への返信は行っておりません。" }
                EvenRow {
                    CheckBox { text: "同意する"; isOn: true }
                    RadioButton { text: "毎日"; isOn: true }
                    RadioButton { text: "毎週" }
                }
                Switch { text: "アクティビティを公開する" }
                SliderBar { value: 0.4 }
                SelectBox { objectName: "select"; options: ["機能の要望", "不具合の報告"] }
            }
        }
    }
    Page {
        PageFrame {
            hasHeader: false

            EmptyState { text: "まだコメントはありません" }
            Spinner { x: 343; y: 1100 }
        }
        DialogPanel {
            title: "下書きを破棄しますか？"
            scrim.color: Theme.alpha(Theme.ink, 0.4)
            buttons: [SecondaryButton { text: "戻る" }, PrimaryButton { text: "破棄する" }]

            BodyText { text: "入力した内容は保存されません。この操作は取り消せません。"; color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
