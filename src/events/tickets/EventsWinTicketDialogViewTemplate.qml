import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsWinTicketDialogView {
    id: root

    component Time: Row {
        property alias nameKey: name.textKey
        readonly property alias label: value

        visible: value.text !== ""
        spacing: Theme.gapTiny

        CaptionText { id: name; y: 11 }
        TitleText { id: value }
    }

    helpButton: page.help
    eventTitle: heading
    qrImage: code
    memberId: member.label
    ticketId: number.label
    ticketNum: seats.label
    year: day.year
    date: day.date
    week: day.week
    openTime: doors.label
    userTicketOpenTime: ownDoors.label
    startTime: curtain.label
    options: extras.label
    venueName: hall
    venueAddress: address
    note: notes.label
    eventInfoButton: info
    venueMapButton: map
    copyTicketIdButton: copy

    EventsPage {
        id: page
        dialog: root
        titleKey: "EventWinTicket-Title"

        ScrollStack {
            Card {
                TitleText { id: heading; horizontalAlignment: Text.AlignHCenter }
                Rectangle {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: 360
                    height: width
                    radius: Theme.radius
                    color: "white"
                    visible: code.hasImage

                    Picture { id: code; anchors { fill: parent; margins: 40 } }
                }
                Gap { size: Theme.gapTiny }
                InfoRow { id: member; nameKey: "EventWinTicket-MemberId"; nameWidth: 140 }
                Item {
                    width: parent.childWidth
                    height: number.height

                    InfoRow { id: number; width: copy.x; nameKey: "EventWinTicket-TicketId"; nameWidth: 140 }
                    SecondaryButton {
                        id: copy
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        compact: true
                        icon: "content_copy"
                        textKey: "CopyUserIDButtonLabel"
                    }
                }
                InfoRow { id: seats; nameKey: "EventWinTicket-TicketNum"; nameWidth: 140 }
                Perforation { height: Theme.gap }
                Stack {
                    spacing: 0

                    ShowDay { id: day; anchors.horizontalCenter: parent.horizontalCenter }
                    Row {
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: Theme.gapLarge

                        Time { id: doors; nameKey: "EventWinTicket-OpenTime" }
                        Time { id: ownDoors; nameKey: "EventWinTicket-OpenTime" }
                        Time { id: curtain; nameKey: "EventsConfirmApplication-Start" }
                    }
                }
                Notice { id: extras; visible: text !== ""; icon: "event_seat" }
            }
            Card {
                BodyText { id: hall; bold: true }
                CaptionText { id: address }
                EvenRow {
                    SecondaryButton { id: map; icon: "place"; textKey: "EventWinTicket-VenueMap" }
                    SecondaryButton { id: info; icon: "event"; textKey: "EventWinTicket-EventInfo" }
                }
            }
            EventsTextCard { id: notes; titleKey: "EventWinTicket-Note" }
        }
    }
}
