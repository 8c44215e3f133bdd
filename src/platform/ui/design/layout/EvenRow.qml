import QtQuick
import Korvel.Platform

// A row as wide as its parent, shared evenly between the visible buttons, tabs or blocks in it.
Row {
    readonly property int count: Array.prototype.filter.call(visibleChildren, child => !(child instanceof Repeater)).length
    readonly property real childWidth: (width - leftPadding - rightPadding + spacing) / Math.max(count, 1) - spacing

    width: parent?.childWidth ?? parent?.width
    spacing: Theme.gapSmall
}
