import QtQuick
import Korvel.Platform

// The tap area, ground and underline of a row.
DefaultButton {
    property alias color: ground.color
    property alias lineColor: line.color

    anchors.fill: parent

    Rectangle {
        id: ground
        anchors.fill: parent
        color: "transparent"
    }
    PressWash {}
    Divider {
        id: line
        x: Theme.margin
        width: parent.width - 2 * x
        anchors.bottom: parent.bottom
    }
}
