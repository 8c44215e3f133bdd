import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsUsedTicketDialogView {
    id: root
    helpButton: page.help
    ticketView: EventsTopUserTicketItemViewTemplate { used: true }
    myTicketContents: list.stack
    pullActionController: list.pull

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventsUsedTicket-UsedTicket"

        EventsPullList { id: list }
    }
}
