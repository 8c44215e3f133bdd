import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsTopUserTicketItemView {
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
        buttonColor: Theme.accent
        marks: Badge { id: fresh; text: "NEW"; tone: Theme.danger }
    }
}
