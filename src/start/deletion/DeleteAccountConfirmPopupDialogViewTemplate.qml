import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

DeleteAccountConfirmPopupDialogView {
    id: root
    confirmContent: confirmation
    resultContent: result
    message: result.label
    deleteButton: remove
    cancelButton: cancel
    closeButton: result.button

    DialogPanel {
        Stack {
            id: confirmation
            spacing: Theme.gap

            TitleText { textKey: "DeleteAccountDialog-Confirm-Title"; horizontalAlignment: Text.AlignHCenter }
            DialogText { height: implicitHeight + Theme.gapSmall; textKey: "DeleteAccountDialog-Confirm-Description" }
            EvenRow {
                SecondaryButton { id: cancel; textKey: "DeleteAccountDialog-Confirm-CancelButton" }
                DangerButton { id: remove; textKey: "DeleteAccountDialog-Confirm-DeleteButton" }
            }
        }
        ResultNote { id: result; visible: false; succeeded: root.succeeded; buttonKey: "DeleteAccountDialog-Result-CloseButton" }
    }
}
