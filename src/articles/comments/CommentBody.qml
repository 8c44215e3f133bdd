import QtQuick
import Korvel.Platform
import Korvel.Articles

// The look of a comment's row. Children stand beside its like button.
Item {
    id: body

    required property ArticleCommentRowView row
    property real avatarSize: 80
    default property alias actions: buttons.data
    readonly property alias avatar: picture
    readonly property alias authorButton: author
    readonly property alias menuButton: menu
    readonly property alias likeButton: like
    readonly property alias textButton: textTap

    width: parent.width
    height: buttons.y + buttons.height + Theme.gapSmall

    DefaultButton {
        id: author
        x: Theme.margin
        y: Theme.gap
        width: menu.x - x
        height: Math.max(picture.height, names.height)

        BadgeDisc {
            id: picture
            size: body.avatarSize
            rank: body.row.showsRank
            opacity: body.row.isDeleted ? Theme.disabledOpacity : 1
        }
        Stack {
            id: names
            x: body.avatarSize + 20
            width: parent.width - x
            spacing: 0

            SmallText {
                text: body.row.award
                color: body.row.isDeleted ? Theme.textMuted : Theme.accentText
                maxLines: 1
            }
            BodyText {
                text: body.row.userName
                color: body.row.isDeleted ? Theme.textMuted : Theme.text
                bold: true
                maxLines: 1
            }
        }
    }
    IconButton {
        id: menu
        anchors { right: parent.right; rightMargin: Theme.gapSmall }
        y: Theme.gapSmall
        visible: !body.row.isDeleted
        size: 80
        icon: "more_vert"
        iconColor: Theme.textMuted
    }
    BodyText {
        id: words
        x: author.x + names.x
        y: author.y + author.height + Theme.gapTiny
        width: parent.width - x - Theme.margin
        text: body.row.content
        color: body.row.isDeleted ? Theme.textMuted : Theme.text

        DefaultButton {
            id: textTap
            anchors.fill: parent
        }
    }
    SmallText {
        x: words.x
        anchors.verticalCenter: buttons.verticalCenter
        text: body.row.date
    }
    Row {
        id: buttons
        anchors { top: words.bottom; topMargin: Theme.gapTiny; right: parent.right; rightMargin: Theme.gapSmall }
        height: Theme.compactHeight
        visible: !body.row.isDeleted
        layoutDirection: Qt.RightToLeft

        TextButton {
            id: like
            icon: "thumb_up"
            textColor: selected ? Theme.accentText : Theme.textMuted
        }
    }
}
