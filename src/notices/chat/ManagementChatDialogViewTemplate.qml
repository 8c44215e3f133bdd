import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media
import Korvel.Notices

ManagementChatDialogView {
    parentWebView: web
    writeReplyButton: write
    pagePrevButton: previous
    pageNextButton: next
    header: opening
    topDateLabel: sent
    titleLabel: subject
    authorNameLabel: author
    authorDateLabel: created
    mainMessageBody: message
    repliesContainer: replies
    replyTemplate: ManagementChatCommentViewTemplate {}
    suspendTemplate: ManagementChatSuspendView {
        width: parent?.width
        height: ended.height + Theme.gapSmall

        Notice {
            id: ended
            x: Theme.gap
            y: Theme.gapSmall
            width: parent.width - 2 * x
            icon: "lock"
            tone: Theme.warning
            textKey: "HomeAnnouncementManagementChatEnd"
        }
    }

    DialogPage {
        hasHeader: false
        aboveFooter: Item {
            width: parent.width
            height: Theme.controlHeight + 2 * Theme.gapSmall

            TextButton {
                id: previous
                anchors { left: parent.left; margins: Theme.gapTiny; verticalCenter: parent.verticalCenter }
                icon: "chevron_left"
            }
            PrimaryButton {
                id: write
                anchors.centerIn: parent
                width: 300
                icon: "edit"
                textKey: "AnnouncementManagementChatReply"
            }
            TextButton {
                id: next
                anchors { right: parent.right; margins: Theme.gapTiny; verticalCenter: parent.verticalCenter }
                trailingIcon: "chevron_right"
            }
        }

        WebBody { id: web; anchors.bottomMargin: rows.height }
        ScrollView {
            id: rows
            anchors.bottom: parent.bottom
            width: parent.width
            height: opening.visible ? parent.height : column.height
            movementType: ScrollView.Clamped

            Stack {
                id: column
                spacing: 0

                Card {
                    id: opening
                    visible: false
                    radius: 0
                    padding: Theme.margin

                    SmallText { id: sent }
                    TitleText { id: subject }
                    CaptionText { id: author; bold: true }
                    SmallText { id: created }
                    BodyText { id: message }
                }
                Stack { id: replies; spacing: 0 }
            }
        }
    }
}
