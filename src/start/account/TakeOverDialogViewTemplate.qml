import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

TakeOverDialogView {
    cancelButton: cancel
    takeOverButton: takeOver
    title: dialog.titleLabel
    description: explanation

    DialogPanel {
        id: dialog
        buttons: [
            SecondaryButton { id: cancel; textKey: "TakeOverDialogCancelButton" },
            PrimaryButton { id: takeOver; textKey: "TakeOverDialogTakeOverButton" }
        ]

        DialogText { id: explanation }
        HandoverNotes { gainKey: "TakeOverTargetValue1"; lossKey: "TakeOverTargetValue2" }
    }
}
