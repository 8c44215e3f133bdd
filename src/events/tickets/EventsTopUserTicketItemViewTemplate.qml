import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsTopUserTicketItemView {
    id: row

    // Set by the used-tickets list.
    property bool used: false

    width: parent?.childWidth
    height: stub.height
    titleText: stub.title
    ticketTimeText: stub.date
    venuesNameText: stub.venue
    optionsText: stub.note
    ticketImage: stub.picture
    showButton: stub.button
    newBadge: fresh

    TicketStub {
        id: stub
        buttonKey: "EventTop-ShowMyTicket"
        buttonColor: row.used ? Theme.fill : Theme.accent
        spent: row.used
        marks: Badge { id: fresh; text: "NEW"; tone: Theme.danger }
    }
}
