import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInRewardReceivedDialogView {
    textTitle: headline
    presentButton: present
    closeButton: close
    souvenirNumFontSize: 52
    souvenirNumColor: Theme.bonus

    DialogPanel {
        buttons: [
            SecondaryButton { id: close; textKey: "CommonDialogButtonCancel" },
            PrimaryButton { id: present; textKey: "SouvenirCheckIn-RewardReceived-PresentButtonLabel" }
        ]

        IconDisc { icon: "card_giftcard"; tone: Theme.warning }
        TitleText { id: headline; markup: true; horizontalAlignment: Text.AlignHCenter }
        CenteredText { textKey: "SouvenirCheckIn-RewardReceived-Message" }
    }
}
