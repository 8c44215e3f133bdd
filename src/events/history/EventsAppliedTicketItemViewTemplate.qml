import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsAppliedTicketItemView {
    width: parent?.childWidth
    height: stub.height
    titleText: stub.title
    dateText: stub.date
    venuesNameText: stub.venue
    appliedDateText: stub.note
    eventImage: stub.picture
    button: stub.button
    statuses: [undecided, won, lost, cancelled]
    cancelFilter: veil

    TicketStub { id: stub; buttonKey: "EventApplicationStatusHistory-ItemButtonText" }
    Panel { id: veil; visible: false; anchors.fill: parent; color: Theme.alpha(Theme.ground, 0.55) }
    Item {
        x: Theme.gapSmall
        y: x

        Badge { id: undecided; visible: false; textKey: "EventApplicationStatusHistory-Undecided" }
        Badge { id: won; visible: false; tone: Qt.darker(Theme.success, 1.3); textKey: "EventApplicationStatusHistory-Won" }
        Badge { id: lost; visible: false; tone: Theme.fill; textKey: "EventApplicationStatusHistory-Lost" }
        Badge { id: cancelled; visible: false; tone: Theme.ink; textKey: "EventApplicationStatusHistory-Cancelled" }
    }
}
