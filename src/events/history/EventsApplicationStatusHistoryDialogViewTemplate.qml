import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsApplicationStatusHistoryDialogView {
    id: root
    helpButton: page.help
    scrollRect: list
    itemContents: rows
    noTicketObject: none
    sortButtonContainer: sortBar
    sortButton: sort
    itemView: EventsAppliedTicketItemViewTemplate {}

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventApplicationStatusHistory-Title"

        Item {
            id: sortBar
            width: parent.width
            height: sort.height + 2 * Theme.gapSmall

            SecondaryButton {
                id: sort
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                compact: true
                icon: "swap_vert"
                textKey: root.sortsByEvent ? "EventTop-EventsDate" : "EventTop-ApplicationDate"
            }
        }
        ScrollEventCapturer {
            id: list
            anchors { fill: parent; topMargin: sortBar.visible ? sortBar.height : 0 }
            addArticleThresholdScrollValue: 0.25

            Stack { id: rows; padding: Theme.margin; topPadding: sortBar.visible ? Theme.gapTiny : Theme.margin; spacing: Theme.gap }
        }
        EmptyState {
            id: none
            anchors.verticalCenter: parent.verticalCenter
            icon: "history"
            textKey: "EventApplicationStatusHistory-NoTicket"
        }
    }
}
