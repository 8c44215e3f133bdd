import QtQuick
import Korvel.Platform
import Korvel.Articles

ArticleCommentsListDialogView {
    title: page.titleLabel
    rows: page.rows
    seeMoreButton: page.seeMoreButton
    writeButton: page.writeButton
    noCommentPanel: empty
    firstPostButton: first

    CommentsPage {
        id: page
        titleLabel.fontSize: Theme.fontCaption
        titleLabel.maxLines: 2

        EmptyState {
            id: empty
            anchors.verticalCenter: parent.verticalCenter
            icon: "chat_bubble_outline"
            textKey: "BookCommentNoComments"

            OutlineButton { id: first; textKey: "BookCommentViewFirstPostText" }
        }
    }
}
