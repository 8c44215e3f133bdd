import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsTopDialogView {
    id: root
    tag: "EventsTopDialog"
    helpButton: page.help
    scrollRect: list
    pullActionController: list.pull
    ticketContents: tickets
    eventContents: events
    noTicketObject: noTicket
    noEventObject: noEvent
    showAllButton: showAll
    historyButton: history
    applicationBadge: running
    applicationBadgeText: running.label
    eventTemplate: EventsTopEventItemViewTemplate {}

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventTop-MyTicketTitleText"

        EventsPullList {
            id: list
            spacing: Theme.gapSmall

            SectionHeading { textKey: "EventTop-MyTicketTitle" }
            Stack { id: tickets }
            EmptyState { id: noTicket; padding: Theme.gap; icon: "confirmation_number"; textKey: "EventTop-NoTicket" }
            Card {
                padding: 0
                spacing: 0

                ListRow { id: showAll; inset: Theme.gap; icon: "confirmation_number"; textKey: "EventTop-ShowAllMyTicket" }
                ListRow {
                    id: history
                    inset: Theme.gap
                    divider: false
                    icon: "history"
                    textKey: "EventTop-EventHistory"

                    Badge { id: running; tone: Theme.danger }
                }
            }
            Gap { size: Theme.gapTiny }
            SectionHeading { textKey: "EventTop-OpenEvent" }
            Stack { id: events; spacing: Theme.gap }
            EmptyState { id: noEvent; padding: Theme.gap; icon: "event_busy"; textKey: "EventTop-NoEvent" }
        }
    }
}
