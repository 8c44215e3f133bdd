import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

CommentListDialog {
    content: list.stack
    emptyMessage: empty
    postButton: post
    closeButton: close
    rowTemplate: QZ_CommentView {
        id: row
        width: parent.childWidth
        height: card.height
        userName: card.nameLabel
        comment: card.bodyLabel
        date: card.dateLabel
        goodCount: card.countLabel
        report: card.reportButton
        good: like

        CommentCard {
            id: card
            isLiked: row.isLiked

            DefaultButton { id: like; anchors.fill: parent }
        }
    }

    PageFrame {
        titleKey: "BookCommentViewTitle"
        actions: IconButton { id: close; icon: "close" }
        footer: ViewerBar {
            padding: Theme.gap

            PrimaryButton { id: post; icon: "edit"; textKey: "BookCommentViewPostText" }
        }

        ScrollStack { id: list; spacing: Theme.gapSmall }
        EmptyState {
            id: empty
            anchors.centerIn: parent
            visible: false
            icon: "chat_bubble_outline"
            textKey: "BookCommentNoComments"
        }
    }
}
