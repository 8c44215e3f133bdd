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
            // The stand-in takes a thumbnail's shape until the picture's own arrives.
            height: Math.min(hasImage ? width / aspect : width * 9 / 16, dialog.maxHeight - 300)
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
