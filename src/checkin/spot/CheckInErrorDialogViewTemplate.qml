import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

CheckInErrorDialogView {
    content: message
    closeButton: close
    backgroundFilter: filter
    helpCheckInButton: help

    DialogPanel {
        id: dialog
        buttons: PrimaryButton { id: close; textKey: "CommonDialogButtonClose" }

        Button {
            id: filter
            parent: dialog.scrim
            anchors.fill: parent
        }
        IconDisc { icon: "location_off"; tone: Theme.warning }
        CenteredText { id: message; color: Theme.text }
        CheckInHelpLink { id: help }
    }
}
