import QtQuick
import Korvel.Platform

// Lightens the button that it lies in while that is pressed.
Rectangle {
    anchors.fill: parent
    color: Theme.pressed
    opacity: parent.pressed ? 1 : 0

    Behavior on opacity { NumberAnimation { duration: Theme.quick } }
}
