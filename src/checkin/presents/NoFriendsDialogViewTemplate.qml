import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

NoFriendsDialogView {
    backKeyButton: close

    DialogPanel {
        titleKey: "SouvenirNoFriends-Title"
        buttons: PrimaryButton { id: close; textKey: "CommonDialogButtonClose" }

        IconDisc { icon: "group_add" }
        CenteredText { textKey: "SouvenirNoFriends-Detail" }
    }
}
