import QtQuick
import Korvel.Platform

// A tag or a filter.
PillButton {
    width: undefined
    compact: true
    bold: selected
    color: selected ? Theme.selected : Theme.panel
    borderColor: selected ? Theme.accent : Theme.divider
    textColor: selected ? Theme.text : Theme.textSecondary
}
