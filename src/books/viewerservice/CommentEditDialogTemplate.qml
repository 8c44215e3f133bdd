import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

CommentEditDialog {
    inputField: input
    charCount: count
    submitButton: submit
    closeButton: close

    DialogPanel {
        titleKey: "BookCommentPostDialogTitle"
        spacing: Theme.gapSmall
        buttons: [
            SecondaryButton { id: close; textKey: "BookCommentCancelButton" },
            PrimaryButton { id: submit; textKey: "BookCommentPostDialogButton" }
        ]

        TextArea { id: input; placeholderKey: "BookCommentPostDialogContentPlaceholder" }
        CaptionText {
            id: count
            color: input.invalid ? Theme.dangerText : Theme.textMuted
            horizontalAlignment: Text.AlignRight
        }
    }
}
