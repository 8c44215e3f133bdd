import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

UserNameEditDialogView {
    id: root
    intputContent: input
    confirmContent: confirmation
    resultContent: result
    inputField: field
    confirmText: newName
    message: result.label
    confirmButton: confirm
    cancelButton: cancel
    sendButton: send
    returnButton: goBack
    closeButton: result.button
    backgroundFilter: filter

    DialogPanel {
        id: dialog

        Button { id: filter; parent: dialog.scrim; anchors.fill: parent }
        Stack {
            id: input
            spacing: Theme.gap

            TitleText { textKey: "EditNameLabelTitle"; horizontalAlignment: Text.AlignHCenter }
            DialogText { textKey: "EditNameLabelExplanation" }
            TextField { id: field; placeholderKey: "EditNameLabelPlaceholder"; characterLimit: 12; counter: true }
            CaptionText { height: implicitHeight + Theme.gapSmall; textKey: "EditNameLabelDescription"; color: Theme.textMuted }
            EvenRow {
                SecondaryButton { id: cancel; textKey: "EditNameDialogCancelButton" }
                PrimaryButton { id: confirm; textKey: "EditNameDialogOkeyButton" }
            }
        }
        Stack {
            id: confirmation
            spacing: Theme.gap

            DialogText { textKey: "EditNameLabelConfirmPrefix" }
            Card {
                color: Theme.well
                TitleText { id: newName; horizontalAlignment: Text.AlignHCenter }
            }
            DialogText { height: implicitHeight + Theme.gapSmall; textKey: "EditNameLabelConfirmSuffix" }
            EvenRow {
                SecondaryButton { id: goBack; textKey: "EditNameDialogCancelButton" }
                PrimaryButton { id: send; textKey: "EditNameDialogOkeyButton" }
            }
        }
        ResultNote { id: result; succeeded: root.succeeded; buttonKey: "EditNameDialogOkeyButton" }
    }
}
