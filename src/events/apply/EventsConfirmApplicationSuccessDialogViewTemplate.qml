import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsConfirmApplicationSuccessDialogView {
    id: root
    helpButton: page.help
    headerText: headline
    lotteryContainer: lottery
    lotteryAnnounceDate: announced
    receptionText: period.nameLabel
    receptionPeriodText: period.label
    ticketNameText: name
    eventLocationText: venue.label
    ticketText: when.label
    ticketNumberText: number.label
    ticketPriceText: price.label
    numberOfTicketsText: sheets.label
    ticketTotalText: total.label
    cancelButton: cancel

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventApplicationHeader1"

        ScrollStack {
            spacing: Theme.gapSmall

            Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "check_circle"; size: 96; color: Theme.success }
            HeadingText { id: headline; horizontalAlignment: Text.AlignHCenter }
            Card {
                id: lottery
                color: Theme.alpha(Theme.warning, 0.13)
                padding: Theme.gapSmall
                spacing: 0

                CaptionText { textKey: "EventApplicationHeaderLotterySubText"; horizontalAlignment: Text.AlignHCenter }
                HeadingText { id: announced; color: Theme.warning; horizontalAlignment: Text.AlignHCenter }
            }
            SectionHeading { textKey: "EventApplicationHeader2" }
            Card {
                spacing: Theme.gapTiny

                HeadingText { id: name }
                InfoRow { id: when; nameKey: "EventApplicationBodyDate" }
                InfoRow { id: venue; nameKey: "EventWinTicket-Venue" }
                InfoRow { id: period }
                InfoRow { id: number; nameKey: "EventApplicationBodyNumber" }
                Perforation { height: Theme.margin }
                InfoRow { id: price; nameKey: "EventApplicationBodyPrice" }
                InfoRow { id: sheets; nameKey: "EventsConfirmApplication-TicketSheets" }
                EventsTotal { id: total; nameKey: "EventApplicationBodyTotal" }
            }
            Gap { size: Theme.gapTiny }
            SecondaryButton { id: cancel; textKey: "EventApplicationCancel"; textColor: Theme.dangerText }
        }
    }
}
