import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookReadDialog {
    // What is paid with at the left, and the price at the right.
    component PriceButton: LabelButton {
        property alias icon: means.icon
        property alias textKey: means.textKey

        width: parent.childWidth
        height: Theme.controlHeight
        label: price

        Rectangle { anchors.fill: parent; radius: height / 2 - 2; rotation: 0.001; color: Theme.accent }
        PressWash { radius: height / 2 - 2 }
        IconText {
            id: means
            x: Theme.margin
            anchors.verticalCenter: parent.verticalCenter
            color: Theme.text
            fontSize: Theme.fontBody
            label.bold: true
        }
        HeadingText {
            id: price
            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
        }
    }

    image: panel.picture
    number: panel.numberLabel
    title: panel.nameLabel
    readButton: read
    ticketButton: ticket
    pointButton: point
    coinButton: coin
    commentButton: comments
    shopButton: shop
    pointShortageText: shortage
    closeButton: close

    ChapterPanel {
        id: panel
        buttons: [
            SecondaryButton { id: close; textKey: "BookCommentCloseButton" },
            SecondaryButton { id: comments; icon: "chat_bubble_outline"; textKey: "BookCommentViewTitle" }
        ]

        PrimaryButton { id: read; icon: "import_contacts"; textKey: "BookFreeButton" }
        PrimaryButton { id: ticket; icon: "confirmation_number"; textKey: "BookTicketUseButton" }
        PriceButton { id: point; icon: "stars"; textKey: "BookReadWithPoints" }
        PriceButton { id: coin; icon: "monetization_on"; textKey: "BookReadWithCoins" }
        Notice { id: shortage; icon: "error_outline"; tone: Theme.warning; textKey: "BookBalanceShortage" }
        PrimaryButton { id: shop; icon: "shopping_cart"; textKey: "BookShopButton" }
    }
}
