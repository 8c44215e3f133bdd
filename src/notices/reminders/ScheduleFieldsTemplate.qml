import QtQuick
import Korvel.Platform
import Korvel.Notices

ScheduleFields {
    property alias messageLimit: message.characterLimit
    // Stands between the message and the date.
    property alias dateLabelKey: dateLabel.textKey

    component DigitField: TextField {
        digitsOnly: true
        characterLimit: 4
        horizontalAlignment: Text.AlignHCenter
    }

    scheduleMessageInputField: message
    scheduleYearInputField: year
    scheduleDateInputField: date
    scheduleTimeInputField: time
    width: parent.childWidth
    height: column.height

    Stack {
        id: column

        TextField { id: message; counter: characterLimit > 0; placeholderKey: "ReminderMessagePlaceholder" }
        FieldLabel { id: dateLabel; visible: text !== "" }
        EvenRow {
            DigitField { id: year; placeholderKey: "ReminderYearPlaceholder" }
            DigitField { id: date; placeholderKey: "ReminderDatePlaceholder" }
            DigitField { id: time; placeholderKey: "ReminderTimePlaceholder" }
        }
    }
}
