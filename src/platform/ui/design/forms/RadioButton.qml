import QtQuick
import Korvel.Platform

// One choice of a `ToggleGroup`.
CheckBox {
    checkedIcon: "radio_button_checked"
    uncheckedIcon: "radio_button_unchecked"
}
