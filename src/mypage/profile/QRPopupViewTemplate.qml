import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

QRPopupView {
    image: code
    closeButton: close
    backKeyButton: close
    qrText: userId
    redCricle: mark
    quovLogo: logo

    DialogPanel {
        id: dialog
        titleKey: "QRPopup-Title"
        buttons: SecondaryButton { id: close; textKey: "CommonDialogButtonClose" }

        // The code has no quiet zone of its own. It is whole on a short screen too, with what stands above and below.
        Panel {
            readonly property real rest: dialog.padding + dialog.titleLabel.height + number.height
                                         + (logo.visible ? logo.height + dialog.spacing : 0) + 2 * dialog.spacing
                                         + Theme.gapSmall

            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(parent.childWidth, dialog.room - rest)
            height: width
            color: "white"

            Picture { id: code; anchors { fill: parent; margins: 64 } smooth: false }
        }
        Row {
            id: number
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Rectangle { id: mark; anchors.verticalCenter: parent.verticalCenter; width: 28; height: 28; radius: 14; color: Theme.danger }
            TitleText { id: userId }
        }
        IconText {
            id: logo
            anchors.horizontalCenter: parent.horizontalCenter
            icon: "verified_user"
            iconColor: Theme.success
            textKey: "MyPageQUOVLinkLabel"
        }
    }
}
