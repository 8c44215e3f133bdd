import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MissionInfoDialogView {
    closeButton: close
    backKeyButton: close
    title: dialog.titleLabel
    content: description
    points_Text: reward.label

    DialogPanel {
        id: dialog
        buttons: SecondaryButton { id: close; textKey: "DialogClose" }

        BodyText { id: description; color: Theme.textSecondary }
        Notice { id: reward; icon: "stars"; tone: Theme.warning }
    }
}
