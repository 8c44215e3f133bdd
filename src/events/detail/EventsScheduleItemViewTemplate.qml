import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsScheduleItemView {
    width: parent?.childWidth
    height: card.height
    firstComeMark: marks.firstCome
    lotteryMark: marks.lottery
    titleText: name
    dateText: day.label
    timeText: time.label
    venueText: venue.label
    periodText: period
    applyButton: apply

    Card {
        id: card
        spacing: Theme.gapTiny

        Item {
            width: parent.childWidth
            height: name.height

            BodyText { id: name; width: marks.x - Theme.gapSmall; bold: true; maxLines: 2 }
            ReserveMarks { id: marks; y: 3; anchors.right: parent.right }
        }
        Item {
            width: parent.childWidth
            height: Math.max(facts.height, apply.height)

            Stack {
                id: facts
                width: apply.x - Theme.gapSmall
                spacing: 0

                EventsFact { id: day; icon: "event"; color: Theme.text }
                EventsFact { id: time; icon: "schedule" }
                EventsFact { id: venue; icon: "place" }
            }
            PrimaryButton {
                id: apply
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                width: 184
                compact: true
                textKey: "EventsInfo-Apply"
            }
        }
        SmallText { id: period; visible: text !== "" }
    }
}
