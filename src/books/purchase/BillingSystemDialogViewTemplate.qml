import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BillingSystemDialogView {
    footer: page.footerBar
    contentRoot: products
    itemTemplate: BillingItemView {
        width: parent.width
        height: card.height
        execButton: buy
        coinText: coins.label
        priceText: buy.label
        tagObject: offer
        titleText: name.label
        endDateText: end
        leftCountText: left
        ignoreObject: reason
        ignoreText: reason

        Card {
            id: card

            Row {
                id: offer
                spacing: Theme.gapSmall

                Badge { id: name; tone: Theme.danger }
                SmallText { id: end; anchors.verticalCenter: parent.verticalCenter }
                SmallText { id: left; anchors.verticalCenter: parent.verticalCenter }
            }
            Item {
                width: parent.childWidth
                height: buy.height

                IconText {
                    id: coins
                    anchors.verticalCenter: parent.verticalCenter
                    icon: "monetization_on"
                    iconColor: Theme.bonus
                    color: Theme.text
                    fontSize: Theme.fontTitle
                }
                PrimaryButton { id: buy; anchors.right: parent.right; width: 200; compact: true }
            }
            CaptionText { id: reason; color: Theme.dangerText }
        }
    }

    DialogPage {
        id: page
        titleKey: "BookBuyCoinsButton"
        actions: HelpIconButton {}

        ScrollStack {
            BodyText { textKey: "BillingSystemDialogDescriptionMain" }
            Stack { id: products }
            CaptionText { textKey: "BillingSystemDialogDescriptionSub" }
            TextButton { textKey: "BillingSystemDialogInfoFund" }
        }
    }
}
