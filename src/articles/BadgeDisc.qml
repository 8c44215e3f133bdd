import QtQuick
import Korvel.Platform

// A user's badge or rank picture on its round ground.
Picture {
    property real size: 88
    property alias icon: standIn.icon

    width: size
    height: size

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: width / 2
        color: Theme.well
    }
    StandIn { id: standIn; radius: width / 2; icon: "verified_user" }
}
