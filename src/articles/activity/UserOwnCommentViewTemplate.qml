import QtQuick
import Korvel.Platform
import Korvel.Articles

UserOwnCommentView {
    id: row

    badgeImage: disc
    commentTextButton: area
    menuButton: menu
    width: parent?.width
    height: lines.y + lines.height + Theme.gap

    DefaultButton {
        id: area
        anchors.fill: parent

        PressWash {}
    }
    Icon {
        x: Theme.gap + 12
        anchors.verticalCenter: disc.verticalCenter
        visible: !row.isParent
        name: "subdirectory_arrow_right"
        size: 36
        color: Theme.textMuted
    }
    BadgeDisc {
        id: disc
        x: Theme.gap + (row.isParent ? 0 : 60)
        y: row.isParent ? Theme.gap : Theme.gapSmall
        size: 68
        rank: row.showsRank
    }
    Stack {
        id: lines
        x: disc.x + disc.width + Theme.gapSmall
        y: disc.y - 2
        width: parent.width - x - Theme.gap
        spacing: Theme.gapTiny

        Stack {
            rightPadding: 56
            spacing: 0

            SmallText { text: row.award; color: Theme.accentText; maxLines: 1 }
            BodyText { text: row.userName; fontSize: 26; bold: true; maxLines: 1 }
        }
        BodyText { text: row.content }
        Item {
            width: parent.width
            height: counts.height

            SmallText { anchors.verticalCenter: parent.verticalCenter; text: row.date }
            Row {
                id: counts
                anchors.right: parent.right
                spacing: Theme.gap

                IconText { visible: row.isParent; icon: "chat_bubble_outline"; text: row.replyCount; color: Theme.textMuted }
                IconText { icon: "thumb_up"; text: row.likeCount; color: Theme.textMuted }
            }
        }
    }
    IconButton {
        id: menu
        anchors { right: parent.right; verticalCenter: disc.verticalCenter }
        size: 76
        icon: "more_vert"
        iconColor: Theme.textMuted
    }
}
