import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

QUOVLinkErrorDialogView {
    cancelButton: close

    DialogPanel {
        titleKey: "TakeOverErrorDialogTitle"
        buttons: PrimaryButton { id: close; textKey: "TakeOverErrorDialogCancel" }

        DialogText { textKey: "TakeOverErrorDialogDescription" }
    }
}
