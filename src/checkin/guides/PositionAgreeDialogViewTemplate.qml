import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

PositionAgreeDialogView {
    closeButton: cancel
    agreeButton: agree

    DialogPanel {
        titleKey: "PositionAgreementTitle"
        buttons: [
            SecondaryButton { id: cancel; textKey: "StartOrvixAgreementCancelButton" },
            PrimaryButton { id: agree; textKey: "StartOrvixAgreementAgreementButton" }
        ]

        IconDisc { icon: "my_location" }
        BodyText { textKey: "PositionAgreementDescription"; color: Theme.textSecondary }
    }
}
