import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInNoticeDialogView {
    title: heading
    content: message
    yesButton: yes
    noButton: no

    DialogPanel {
        buttons: [
            SecondaryButton { id: no; textKey: "CommonDialogButtonCancel" },
            PrimaryButton { id: yes; textKey: "CommonDialogButtonOK" }
        ]

        IconDisc { icon: "location_off"; tone: Theme.warning }
        TitleText { id: heading; horizontalAlignment: Text.AlignHCenter }
        CenteredText { id: message }
    }
}
