import QtQuick
import Korvel.Platform
import Korvel.Notices

ScheduleDialogOptionView {
    title: toggle.label
    datetime: date
    changeActiveButton: toggle
    width: parent?.width
    height: card.height

    Card {
        id: card
        spacing: 0

        Switch { id: toggle }
        CaptionText { id: date }
    }
}
