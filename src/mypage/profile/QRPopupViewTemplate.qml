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
        titleKey: "QRPopup-Title"
        buttons: SecondaryButton { id: close; textKey: "CommonDialogButtonClose" }

        // The code has no quiet zone of its own.
        Panel {
            width: parent.childWidth
            height: width
            color: "white"

            Picture { id: code; anchors { fill: parent; margins: 64 } smooth: false }
        }
        Row {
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
