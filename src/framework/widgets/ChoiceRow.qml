import QtQuick
import Korvel.Platform
import Korvel.Shell

// A radio button with its text, as one of a list of choices.
ToggleWithTextLabel {
    property alias group: radio.group

    toggle: radio
    label: radio.label
    width: parent?.childWidth ?? parent?.width
    height: radio.height

    RadioButton {
        id: radio
        width: parent.width
    }
}
