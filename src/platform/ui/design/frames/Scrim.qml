import QtQuick
import Korvel.Platform

// Dims what lies beneath, and keeps all input from it.
InputBlocker {
    property alias color: shade.color

    anchors.fill: parent

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.scrim
    }
}
