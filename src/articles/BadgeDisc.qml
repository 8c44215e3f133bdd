import QtQuick
import Korvel.Platform

// A user's badge or rank picture on its round ground.
Rectangle {
    property real size: 88
    readonly property alias picture: image

    width: size
    height: size
    radius: size / 2
    color: Theme.well

    Picture {
        id: image
        anchors.fill: parent
    }
}
