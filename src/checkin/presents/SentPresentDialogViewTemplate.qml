import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SentPresentDialogView {
    message: sent
    backKeyButton: close

    DialogPanel {
        buttons: PrimaryButton { id: close; textKey: "SouvenirSendConfirmOkeyButtonLabel" }

        IconDisc { icon: "card_giftcard"; tone: Theme.success }
        HeadingText { id: sent; markup: true; horizontalAlignment: Text.AlignHCenter }
        CenteredText { textKey: "SouvenirSendToFriendDetails"; fontSize: Theme.fontCaption }
    }
}
