import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

MyPageQUOVLinkConfirmDialogView {
    closeButton: cancel
    linkButton: takeOver

    DialogPanel {
        titleKey: "MyPageQUOVConfirmTitle"
        buttons: [
            SecondaryButton { id: cancel; textKey: "MyPageQUOVConfirmCancelButton" },
            PrimaryButton { id: takeOver; textKey: "MyPageQUOVConfirmTakeOverButton" }
        ]

        DialogText { textKey: "MyPageQUOVConfirmContent" }
        Notice { icon: "warning"; tone: Theme.warning; textKey: "TakeOverTargetValue2" }
    }
}
