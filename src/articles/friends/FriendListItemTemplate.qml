import QtQuick
import Korvel.Platform
import Korvel.Articles

FriendListItem {
    id: row

    button: area
    badgeIcon: disc
    buttonFollowerCancel: remove
    width: parent?.childWidth ?? parent?.width
    height: 144

    DefaultButton {
        id: area
        anchors.fill: parent

        PressWash {}
    }
    BadgeDisc {
        id: disc
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        size: 96
        rank: row.showsRank
    }
    Stack {
        id: lines
        x: disc.x + disc.width + Theme.gap
        width: (remove.visible ? remove.x - Theme.gapSmall : row.width - Theme.margin) - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 4

        Row {
            spacing: Theme.gapSmall

            HeadingText {
                width: Math.min(implicitWidth, lines.width - (mutual.visible ? mutual.width + parent.spacing : 0))
                text: row.userNameText
                maxLines: 1
            }
            Badge {
                id: mutual
                anchors.verticalCenter: parent.verticalCenter
                visible: row.isFriend
                soft: true
                textKey: "Friend-IconLabel-IsFriend"
            }
        }
        SmallText {
            text: row.lastLoginAndsouvenirNumText
            color: Theme.textSecondary
            shrinkToFit: true
        }
    }
    OutlineButton {
        id: remove
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        visible: false
        compact: true
        textKey: "Friend-ButtonLabel-RemoveFollower"
    }
    Divider {
        x: lines.x
        width: parent.width - x
        anchors.bottom: parent.bottom
    }
}
