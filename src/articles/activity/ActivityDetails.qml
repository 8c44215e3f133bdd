import QtQuick
import Korvel.Platform
import Korvel.Articles

// Who the activity page is about: name, counts, badges, and what can be done with them.
Stack {
    id: details

    required property UserCommentsView view
    readonly property real cellPitch: 88
    readonly property alias rankImage: rank
    readonly property alias equippedBadge: worn
    readonly property alias badgeGrid: grid
    readonly property alias achievementButton: badges
    readonly property alias followButton: follow
    readonly property alias blockButton: block
    readonly property alias bookmarksButton: bookmarks

    padding: Theme.margin
    spacing: Theme.gap

    Item {
        width: parent.childWidth
        height: rank.height

        BadgeDisc { id: rank; size: 144; rank: true }
        Stack {
            x: rank.width + Theme.gap
            width: parent.width - x
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            CaptionText { text: details.view.award; color: Theme.accentText; maxLines: 1 }
            TitleText { text: details.view.userName; maxLines: 1 }
            Row {
                topPadding: 4
                spacing: Theme.margin

                IconText { icon: "chat_bubble_outline"; text: details.view.articleCommentAmount }
                IconText { icon: "thumb_up"; text: details.view.articleCommentLikeAmount }
            }
        }
    }
    DefaultButton {
        id: badges
        width: parent.childWidth
        height: 168

        Panel { anchors.fill: parent; color: Theme.well }
        PressWash { radius: Theme.radius }
        SmallText {
            id: wornLabel
            anchors.horizontalCenter: socket.horizontalCenter
            y: 18
            textKey: "Activity-EquippedBadgeLabel"
        }
        Rectangle {
            id: socket
            x: 28
            y: 62
            width: 80
            height: 80
            radius: width / 2
            color: Theme.well

            BadgeDisc { id: worn; size: parent.width; visible: details.view.hasEquippedBadge }
            SmallText {
                anchors.centerIn: parent
                visible: !worn.visible
                textKey: "EditBadgeLabel-BadgeState-Nothing"
            }
        }
        Rectangle { x: 134; y: Theme.gap; width: Theme.hairline; height: parent.height - 2 * y; color: Theme.divider }
        SmallText { x: grid.x; y: wornLabel.y; textKey: "Activity-NewlyAchievedBadgesLabel" }
        Row {
            id: grid
            x: 160
            y: socket.y
            width: arrow.x - x
            spacing: details.cellPitch - socket.width
        }
        Icon {
            id: arrow
            anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            color: Theme.textMuted
        }
    }
    EvenRow {
        PillButton {
            id: follow
            height: 76
            visible: details.view.isOthersUser
            color: details.view.isFollowed ? Theme.fill : Theme.accent
            icon: details.view.isFollowed ? "how_to_reg" : "person_add"
            textKey: details.view.isFollowed ? "Activity-FollowButtonLabel-Cancel" : "Activity-FollowButtonLabel-Execute"
        }
        OutlineButton {
            id: block
            height: follow.height
            visible: details.view.isOthersUser
            icon: "block"
            textKey: details.view.isBlocked ? "ArticleCommentUserUnblock" : "ArticleCommentUserBlock"
        }
        OutlineButton {
            id: bookmarks
            height: follow.height
            visible: !details.view.isOthersUser
            icon: "bookmarks"
            textKey: "Activity-OpenBookmarkArticles-Label"
        }
    }
}
