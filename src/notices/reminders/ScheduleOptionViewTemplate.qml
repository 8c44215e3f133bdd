import QtQuick
import Korvel.Platform
import Korvel.Notices

ScheduleOptionView {
    fields: inputs
    changeActiveButton: toggle
    width: parent?.width
    height: card.height

    Card {
        id: card

        Switch {
            id: toggle
            textKey: isOn ? "ReminderListSwitchOn" : "ReminderListSwitchOff"
        }
        ScheduleFieldsTemplate { id: inputs; opacity: toggle.isOn ? 1 : 0.6 }
    }
}
