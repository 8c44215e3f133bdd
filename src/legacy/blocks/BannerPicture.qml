import QtQuick
import Korvel.Platform

// A banner in the middle of its parent: at its picture's own size, unless that is wider than `room`.
Thumbnail {
    id: picture

    property real room: Math.round(parent.width - 2 * Theme.gapLarge)
    readonly property alias button: area

    anchors.horizontalCenter: parent.horizontalCenter
    y: 10
    width: hasImage ? Math.min(implicitWidth, room) : room
    height: hasImage ? width / aspect : 120
    radius: 14

    DefaultButton {
        id: area
        anchors.fill: parent

        PressWash { radius: picture.radius }
    }
}
