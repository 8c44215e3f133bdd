import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookCommentView {
    contentParent: list.stack
    noCommentScreen: empty
    writePost: write
    writeFirstPost: writeFirst
    commentContent: BookCommentItemSetupView {
        width: parent.childWidth
        height: card.height
        usernameText: card.nameLabel
        commentBodyText: card.bodyLabel
        dateText: card.dateLabel
        likeCountText: card.countLabel
        replyCountText: replyCount.label
        reportButton: card.reportButton
        likeToggle: like

        CommentCard {
            id: card
            isLiked: like.isOn
            replies: IconText { id: replyCount; y: 10; icon: "chat_bubble_outline"; fontSize: Theme.fontBody }

            Toggle { id: like; anchors.fill: parent }
        }
    }

    DialogPage {
        titleKey: "BookCommentViewTitle"
        inFooter: PrimaryButton { id: write; compact: true; icon: "edit"; textKey: "BookCommentViewPostText" }

        ScrollStack { id: list; spacing: Theme.gapSmall }
        EmptyState {
            id: empty
            anchors.centerIn: parent
            icon: "chat_bubble_outline"
            textKey: "BookCommentNoComments"

            OutlineButton { id: writeFirst; textKey: "BookCommentViewFirstPostText" }
        }
    }
}
