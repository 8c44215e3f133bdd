import QtQuick
import Korvel.Platform
import Korvel.Articles

UserOwnCommentsInArticleView {
    id: card

    openArticleButton: open
    thumbnail: picture
    foldButton: fold
    moreCommentsButton: more
    commentList: threads
    threadTemplate: Stack {
        spacing: 0

        Divider {}
    }
    rowTemplate: UserOwnCommentViewTemplate {}
    width: parent?.childWidth
    height: panel.height

    Card {
        id: panel
        padding: 0
        spacing: 0

        Item {
            width: parent.width
            height: picture.height + 2 * picture.y

            DefaultButton {
                id: open
                anchors.fill: parent

                PressWash { radius: Theme.radius }
            }
            Thumbnail {
                id: picture
                x: Theme.gap
                y: Theme.gap
                width: 208
            }
            HeadingText {
                id: headline
                anchors { left: picture.right; leftMargin: 20; right: parent.right; rightMargin: Theme.gap }
                y: picture.y - 4
                text: card.title
                fontSize: 26
                maxLines: 2
            }
            Row {
                id: facts
                x: headline.x
                anchors.bottom: picture.bottom
                spacing: Theme.gap

                SmallText { text: card.date }
                IconText { icon: "chat_bubble_outline"; text: card.commentCount; fontSize: Theme.fontSmall; color: Theme.textMuted }
            }
            IconButton {
                id: fold
                anchors { right: parent.right; verticalCenter: facts.verticalCenter }
                size: 76
                icon: card.showComments ? "expand_less" : "expand_more"
                iconColor: Theme.textSecondary
            }
        }
        Stack {
            id: threads
            visible: card.showComments
            spacing: 0
        }
        TextButton {
            id: more
            width: parent.width
            height: Theme.controlHeight
            radius: Theme.radius
            textKey: "Activity-MoreComments"
            trailingIcon: "chevron_right"

            Divider {}
        }
    }
}
