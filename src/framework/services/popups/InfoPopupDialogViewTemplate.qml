import QtQuick
import Korvel.Platform
import Korvel.Shell

InfoPopupDialogView {
    openButton: open
    animator: dialog.animator

    DialogPanel {
        id: dialog
        buttons: PrimaryButton { id: open; textKey: "InfoPopup-Open" }

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 144
            height: width
            radius: width / 2
            color: Theme.alpha(Theme.accent, 0.18)

            Icon {
                anchors.centerIn: parent
                name: "mail_outline"
                size: 76
                color: Theme.accentText
            }
            RedDot { x: 104; y: 28 }
        }
        TitleText {
            horizontalAlignment: Text.AlignHCenter
            textKey: "InfoPopup-Title"
        }
        BodyText {
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textSecondary
            textKey: "InfoPopup-Message"
        }
    }
}
