import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

AchievementAchieveDetailPopupView {
    id: view

    component Reward: Column {
        property alias picture: slot.data
        readonly property alias label: caption

        width: 176
        spacing: Theme.gapTiny

        Item { id: slot; anchors.horizontalCenter: parent.horizontalCenter; width: 112; height: 112 }
        Label {
            id: caption
            width: parent.width
            fontSize: Theme.fontCaption
            bold: true
            markup: true
            horizontalAlignment: Text.AlignHCenter
        }
    }

    header: group
    banner: picture
    groupName: name
    groupProgress: progress
    summary: title
    description: text
    badgeBlock: badge
    badgeIcon: badgePicture
    openAwardsButton: awards
    pointBlock: points
    pointText: points.label
    linkBlock: link
    mainButton: main
    closeButton: close
    backKeyButton: close

    DialogPanel {
        panelWidth: 686
        buttons: [
            SecondaryButton { id: close; textKey: "AchievementLabel-AchieveDetail-Close" },
            PrimaryButton { id: main }
        ]

        Row {
            id: group
            width: parent.childWidth
            spacing: Theme.gap

            Thumbnail { id: picture; width: 176 }
            Stack {
                width: group.width - x
                anchors.verticalCenter: parent.verticalCenter
                spacing: 0

                BodyText { id: name; color: Theme.accentText; bold: true; maxLines: 2 }
                CaptionText { id: progress }
            }
        }
        Stack {
            spacing: Theme.gapTiny

            TitleText { id: title }
            BodyText { id: text; color: Theme.textSecondary }
        }
        Card {
            // Without a reward it has no size, which takes it out of the stack.
            height: rewards.width > 0 ? implicitHeight : 0
            clip: true
            color: Theme.well

            CaptionText { textKey: "AchievementLabel-AchieveDetail-Rewards"; horizontalAlignment: Text.AlignHCenter }
            Row {
                id: rewards
                anchors.horizontalCenter: parent.horizontalCenter

                Reward {
                    id: badge
                    picture: RewardBadgePicture { id: badgePicture; size: 112 }
                    label.textKey: "AchievementLabel-AchieveDetail-Badge"
                }
                DefaultButton {
                    id: awards
                    width: titles.width
                    height: titles.height

                    PressWash { radius: Theme.radius }
                    Reward {
                        id: titles
                        picture: RewardDisc { size: 112; icon: "local_offer"; tone: Theme.accentText }
                        label { textKey: "AchievementLabel-AchieveDetail-Award"; color: Theme.accentText; underline: true }
                    }
                }
                Reward {
                    id: points
                    picture: RewardDisc { size: 112; icon: "stars"; tone: view.hasLinkBonus ? view.linkBonusColor : Theme.warning }
                }
            }
        }
        MyPageQUOVLinkBlockViewTemplate { id: link }
    }
}
