import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsSelectSheetsDialogView {
    id: root
    helpButton: page.help
    titleText: name
    lotteryImage: marks.lottery
    firstComeImage: marks.firstCome
    dateText: day.label
    timeText: time.label
    venueText: venue.label
    priceText: price.label
    timeDropdown: times
    sheetsDropdown: sheets
    applicationButton: apply
    quovLinkButton: link

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventSheetsSelect-ApplicationSheetsSelect"
        aboveFooter: Stack {
            padding: Theme.gapSmall
            leftPadding: Theme.margin
            rightPadding: Theme.margin

            PrimaryButton { id: apply; textKey: "EventSheetsSelect-SheetsApplication" }
        }

        ScrollStack {
            Card {
                spacing: 4

                ReserveMarks { id: marks }
                HeadingText { id: name }
                EventsFact { id: day; icon: "event"; color: Theme.text }
                EventsFact { id: time; icon: "schedule" }
                EventsFact { id: venue; icon: "place" }
            }
            Card {
                Row {
                    id: choice
                    width: parent.childWidth
                    spacing: Theme.gapSmall

                    Stack {
                        width: choice.width - choice.spacing - amount.width
                        spacing: Theme.gapTiny

                        FieldLabel { textKey: "EventSheetsSelect-Time" }
                        SelectBox { id: times; bottomInset: page.footerBar.height }
                    }
                    Stack {
                        id: amount
                        width: 190
                        spacing: Theme.gapTiny

                        FieldLabel { textKey: "EventSheetsSelect-SheetsSelect" }
                        SelectBox { id: sheets; bottomInset: page.footerBar.height }
                    }
                }
                EventsTotal { id: price; nameKey: "EventSheetsSelect-Price" }
            }
            Card {
                Notice {
                    icon: root.isQuovLink ? "check_circle" : "link_off"
                    tone: root.isQuovLink ? Theme.success : Theme.warning
                    textKey: "EventSheetsSelect-QUOVLinkMessage"
                }
                OutlineButton { id: link; icon: root.isQuovLink ? "check" : "link" }
            }
        }
    }
}
