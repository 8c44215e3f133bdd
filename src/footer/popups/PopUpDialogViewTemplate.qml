import QtQuick
import Korvel.Platform
import Korvel.Footer

PopUpDialogView {
    id: view

    announcementImage: picture
    toggle: never
    closeButton: close
    confirmButton: confirm

    DialogPanel {
        id: dialog
        padding: Theme.margin
        spacing: Theme.gapSmall
        buttons: [
            SecondaryButton { id: close; textKey: "DialogClose" },
            PrimaryButton { id: confirm; textKey: "DialogConfirm" }
        ]

        Thumbnail {
            id: picture
            height: Math.min(width / aspect, dialog.maxHeight - 300)
            fillMode: Picture.Fit
            radius: Theme.radius
            icon: "campaign"
        }
        CheckBox {
            id: never
            anchors.horizontalCenter: parent.horizontalCenter
            width: implicitWidth
            textKey: "Popup-ToggleLabel"
        }
    }
}
