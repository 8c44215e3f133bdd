import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Notices

ManagementReplyDialogView {
    id: dialog

    userNameLabel: user
    mainMessageLabel: subject
    dateCreatedLabel: created
    inputField: input
    replyButton: send

    DialogPage {
        anchors.bottomMargin: dialog.keyboardHeight
        titleKey: "AnnouncementManagementChatReplyTitle"
        aboveFooter: Stack {
            padding: Theme.margin
            topPadding: 0

            PrimaryButton { id: send; icon: "send"; textKey: "AnnouncementManagementChatSend" }
        }

        Stack {
            id: heading
            padding: Theme.margin
            bottomPadding: Theme.gapSmall
            spacing: Theme.gap

            Card {
                spacing: Theme.gapTiny

                HeadingText { id: subject; maxLines: 2 }
                CaptionText { id: created; color: Theme.textMuted }
            }
            Row {
                spacing: Theme.gapTiny

                Icon { anchors.verticalCenter: parent.verticalCenter; name: "account_circle"; size: 36; color: Theme.textSecondary }
                CaptionText { id: user; bold: true }
            }
        }
        TextArea {
            id: input
            x: Theme.margin
            y: heading.height
            width: parent.width - 2 * x
            height: parent.height - y - Theme.gap
            characterLimit: 1000
            placeholderKey: "AnnouncementManagementChatPlaceholder"
        }
    }
}
