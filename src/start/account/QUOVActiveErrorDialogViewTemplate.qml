import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

QUOVActiveErrorDialogView {
    cancelButton: close

    DialogPanel {
        titleKey: "OverWriteDialogTitle"
        buttons: PrimaryButton { id: close; textKey: "TakeOverErrorDialogCancel" }

        DialogText { textKey: "OverWriteDialogDescription" }
        HandoverNotes { gainKey: "OverWriteTargetValuel1"; lossKey: "OverWriteTargetValuel2" }
    }
}
