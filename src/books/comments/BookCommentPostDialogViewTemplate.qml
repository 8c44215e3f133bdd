import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookCommentPostDialogView {
    id: view

    postButton: post
    textUserName: user.label
    commentContent: input
    characterCount: count
    extraInfoHolder: info
    infoBody: info.label

    DialogPage {
        anchors.bottomMargin: view.keyboardHeight
        titleKey: "BookCommentPostDialogTitle"
        inFooter: PrimaryButton { id: post; width: 240; compact: true; icon: "send"; textKey: "BookCommentPostDialogButton" }

        ScrollStack {
            spacing: Theme.gapSmall

            Notice { id: info; icon: "import_contacts" }
            IconText { id: user; icon: "account_circle"; color: Theme.text; fontSize: Theme.fontBody }
            TextArea { id: input; height: 360; placeholderKey: "BookCommentPostDialogContentPlaceholder" }
            CaptionText {
                id: count
                color: input.invalid ? Theme.dangerText : Theme.textMuted
                horizontalAlignment: Text.AlignRight
            }
        }
    }
}
