import QtQuick
import Korvel.Platform

// A quiet action, or one that is on or off: `selected` fills it.
PillButton {
    color: selected ? Theme.selected : "transparent"
    borderColor: selected ? "transparent" : Theme.accent
    textColor: selected ? Theme.text : Theme.accentText
}
