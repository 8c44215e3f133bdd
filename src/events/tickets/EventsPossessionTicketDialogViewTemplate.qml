import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsPossessionTicketDialogView {
    id: root
    helpButton: page.help
    ticketView: EventsTopUserTicketItemViewTemplate {}
    myTicketContents: rows
    pullActionController: list.pull
    noTicketText: none
    usedTicketButton: used

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventsPossessionTicket-PossessionTicket"

        EventsPullList {
            id: list

            SectionHeading {
                textKey: "EventsPossessionTicket-YourTicket"

                SecondaryButton { id: used; compact: true; textKey: "EventsPossessionTicket-UsedTicket"; trailingIcon: "chevron_right" }
            }
            Stack { id: rows; spacing: Theme.gap }
            EmptyState { id: none; icon: "confirmation_number"; textKey: "EventTop-NoTicket" }
        }
    }
}
