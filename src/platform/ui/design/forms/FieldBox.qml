import QtQuick
import Korvel.Platform

// The sunken ground of a field.
Rectangle {
    property bool active: false
    property bool invalid: false

    anchors.fill: parent
    radius: Theme.radius
    color: Theme.well
    border.width: Theme.hairline
    border.color: invalid ? Theme.dangerText : active ? Theme.accent : Theme.divider
    border.pixelAligned: false
}
