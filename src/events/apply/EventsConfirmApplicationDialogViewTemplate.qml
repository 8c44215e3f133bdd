import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsConfirmApplicationDialogView {
    id: root

    component Amount: InfoRow { label.horizontalAlignment: Text.AlignRight }

    helpButton: page.help
    ticketNameText: name
    dateYearText: day.year
    dateText: day.date
    dateWeekText: day.week
    timeValueText: time.label
    venueText: venue.label
    reserveMessageText: reception.label
    receptionValueText: period.label
    priceValueText: price.label
    sheetsValueText: sheets.label
    subtotalValueText: subtotal.label
    totalValueText: total.label
    noteValueText: notes.label
    fixedDateValueText: today.label
    termsValueText: terms.label
    agreeToggle: agree
    applicationButton: decide
    cancelButton: cancel

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventsConfirmApplication-Text"

        ScrollStack {
            Card {
                spacing: Theme.gapTiny

                HeadingText { id: name }
                ShowDay { id: day }
                InfoRow { id: time; nameKey: "EventsConfirmApplication-Start"; visible: text !== "" }
                InfoRow { id: venue; nameKey: "EventWinTicket-Venue"; visible: text !== "" }
                Perforation { height: Theme.margin }
                InfoRow { id: reception; nameKey: "EventsConfirmApplication-Reception"; visible: text !== "" }
                InfoRow { id: period; nameKey: "EventsConfirmApplication-ReceptionTime"; visible: text !== "" }
                InfoRow { id: today; nameKey: "EventsConfirmApplication-FixedDate" }
            }
            Card {
                spacing: Theme.gapTiny

                Amount { id: price; nameKey: "EventsConfirmApplication-TicketPrice" }
                Amount { id: sheets; nameKey: "EventsConfirmApplication-TicketSheets" }
                Amount { id: subtotal; nameKey: "EventsConfirmApplication-Subtotal" }
                Divider {}
                EventsTotal { id: total; nameKey: "EventsConfirmApplication-Total" }
            }
            EventsTextCard { id: notes; titleKey: "EventsConfirmApplication-Note" }
            EventsTextCard { id: terms; titleKey: "EventsConfirmApplication-Terms" }
            CheckBox { id: agree; textKey: "EventsConfirmApplication-Agree" }
            EvenRow {
                SecondaryButton { id: cancel; textKey: "EventsConfirmApplication-Cancel" }
                PrimaryButton { id: decide; textKey: "EventsConfirmApplication-Decision" }
            }
        }
    }
}
