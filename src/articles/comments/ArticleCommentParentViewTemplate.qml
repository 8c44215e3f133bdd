import QtQuick
import Korvel.Platform
import Korvel.Articles

ArticleCommentParentView {
    id: view

    badgeImage: body.avatar
    userNameButton: body.authorButton
    reportButton: body.menuButton
    likeButton: body.likeButton
    commentTextButton: body.textButton
    replyCountButton: replies
    width: parent?.width
    height: body.height + line.height

    CommentBody {
        id: body
        row: view

        TextButton {
            id: replies
            icon: selected ? "chat_bubble" : "chat_bubble_outline"
            textColor: selected ? Theme.accentText : Theme.textMuted
        }
    }
    Divider {
        id: line
        y: body.height
        height: view.isSeparatorExpanded ? Theme.gapTiny : Theme.hairline
        visible: view.hasSeparator
    }
}
