import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookReadDialogView {
    backKeyButton: close

    ChapterPanel {
        numberLabel.visible: false
        nameLabel.textKey: "BookReadDialogTitle"
        buttons: [
            SecondaryButton { id: close; textKey: "BookCommentCloseButton" },
            SecondaryButton { icon: "chat_bubble_outline"; textKey: "BookCommentViewTitle" }
        ]

        PrimaryButton { icon: "import_contacts"; textKey: "BookFreeButton" }
        OutlineButton { icon: "confirmation_number"; textKey: "BookTicketUseButton" }
        EvenRow {
            OutlineButton { textKey: "BookReadWithPoints" }
            OutlineButton { textKey: "BookReadWithCoins" }
        }
        Notice { icon: "error_outline"; tone: Theme.warning; textKey: "BookBalanceShortage" }
        TextButton { textKey: "BookShopButton" }
    }
}
