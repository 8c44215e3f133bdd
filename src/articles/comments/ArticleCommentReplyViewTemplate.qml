import QtQuick
import Korvel.Platform
import Korvel.Articles

ArticleCommentReplyView {
    id: view

    badgeImage: body.avatar
    userNameButton: body.authorButton
    reportButton: body.menuButton
    likeButton: body.likeButton
    width: parent?.width
    height: body.height + line.height

    CommentBody {
        id: body
        row: view
        avatarSize: 64
    }
    Divider {
        id: line
        y: body.height
        visible: view.hasSeparator
    }
}
