import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SendPresentDialogView {
    component IconRow: Row {
        readonly property real childWidth: 150

        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gapSmall
    }

    detail: question
    sendButton: send
    backKeyButton: cancel
    iconTemplate: SouvenirIconViewTemplate {}
    souvenirsParent: first
    souvenirsSubParent: second

    DialogPanel {
        titleKey: "SouvenirSendConfirmTitle"
        buttons: [
            SecondaryButton { id: cancel; textKey: "SouvenirSendConfirmCancelButtonLabel" },
            PrimaryButton { id: send; textKey: "SouvenirSendConfirmOkeyButtonLabel" }
        ]

        Stack {
            IconRow { id: first }
            IconRow { id: second }
        }
        CenteredText { id: question; markup: true; color: Theme.text }
    }
}
