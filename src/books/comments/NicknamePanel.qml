import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// Asks for the name under which comments are posted.
DialogPanel {
    readonly property alias field: input
    readonly property alias submitButton: submit
    readonly property alias cancelButton: cancel

    titleKey: "BookChooseUsernameDialogTitle"
    buttons: [
        SecondaryButton { id: cancel; textKey: "BookCommentCancelButton" },
        PrimaryButton { id: submit; textKey: "BookChooseUsernameDialogSubmitButton" }
    ]

    CenteredText { textKey: "BookChooseUsernameDialogDescription" }
    TextField { id: input; placeholderKey: "BookChooseUsernameDialogPlaceholder"; characterLimit: 15; counter: true }
    CaptionText { textKey: "BookChooseUsernameDialogDescriptionDetail"; color: Theme.textMuted }
}
