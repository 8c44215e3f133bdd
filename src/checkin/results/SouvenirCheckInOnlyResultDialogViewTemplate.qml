import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInOnlyResultDialogView {
    id: view

    shareButton: share.button
    closeButton: close

    DialogPanel {
        IconDisc { icon: "check"; tone: Theme.success }
        CenteredText { textKey: "SouvenirDetail-CheckInMessage-Result-Overflow"; color: Theme.text }
        Stack {
            ShareResultBlock { id: share; marquee: view.marqueeShareButton }
            SecondaryButton { id: close; textKey: "CommonDialogButtonClose" }
        }
    }
}
