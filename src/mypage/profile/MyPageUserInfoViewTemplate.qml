import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageUserInfoView {
    // More rows for the card.
    default property alias extras: more.data
    // Smaller pictures and less room between the rows.
    property bool compact: false
    // A column of this width at the right of the card's rows, for what a short screen puts beside them.
    property real sideWidth: 0
    readonly property alias side: aside
    readonly property alias rows: more

    width: parent?.childWidth ?? parent?.width
    implicitHeight: card.height
    rankIcon: rank
    userAward: award
    userName: name
    badgeImage: badge.picture
    emptyBadge: badge.label
    nowEXP: experience.now
    nextEXPLabel: experience.nextLabel
    nextEXP: experience.next
    expSlider: experience.slider

    data: Card {
        id: card
        padding: compact ? Theme.gap : Theme.margin
        spacing: compact ? Theme.gapSmall : Theme.gap

        Item {
            width: parent.childWidth
            height: Math.max(main.height, aside.height)

            Stack {
                id: main
                width: aside.visible ? aside.x - Theme.gap : parent.width
                spacing: card.spacing

                Item {
                    width: parent.childWidth
                    height: rank.height

                    Picture {
                        id: rank
                        width: compact ? 80 : 112
                        height: width

                        StandIn { radius: width / 2; icon: "military_tech" }
                    }
                    Stack {
                        x: rank.width + Theme.gap
                        width: badge.x - x - Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 0

                        CaptionText { id: award; shrinkToFit: true }
                        TitleText { id: name; shrinkToFit: true }
                    }
                    BadgeSocket { id: badge; anchors { right: parent.right; verticalCenter: parent.verticalCenter } size: compact ? 72 : 96 }
                }
                ExperienceBar { id: experience }
                Stack { id: more }
            }
            Stack {
                id: aside
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: visible ? sideWidth : 0
                visible: sideWidth > 0 && children.length > 0
            }
        }
    }
}
