import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookBuyDialogView {
    dialogImage: panel.picture
    chapterNumber: panel.numberLabel
    title: panel.nameLabel
    isBuy: shortage
    coinsRemaining: lacking.label
    buyButton: buy
    ticketButton: ticket
    coinButton: coin
    coinButtonLabel: coin.label
    pointButton: point
    pointButtonLabel: point.label
    freeButton: free
    commentButton: comments
    backKeyButton: cancel

    ChapterPanel {
        id: panel
        buttons: [
            SecondaryButton { id: cancel; textKey: "BookCommentCancelButton" },
            SecondaryButton { id: comments; icon: "chat_bubble_outline"; textKey: "BookCommentViewTitle" }
        ]

        Stack {
            id: shortage

            Notice { id: lacking; icon: "error_outline"; tone: Theme.warning }
            PrimaryButton { id: buy; icon: "shopping_cart"; textKey: "BookBuyCoinsButton" }
        }
        PrimaryButton { id: free; icon: "import_contacts"; textKey: "BookFreeButton" }
        PrimaryButton { id: ticket; icon: "confirmation_number"; textKey: "BookTicketUseButton" }
        PrimaryButton { id: coin; icon: "monetization_on" }
        OutlineButton { id: point; icon: "stars" }
    }
}
