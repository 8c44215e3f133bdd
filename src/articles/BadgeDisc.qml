import QtQuick
import Korvel.Platform

// A user's badge or rank picture on its round ground. A rank's stand-in takes the rank's icon, a badge's the badge's.
Picture {
    id: disc

    property real size: 88
    property bool rank: false

    width: size
    height: size

    Rectangle {
        z: -1
        anchors.fill: parent
        radius: width / 2
        color: Theme.well
    }
    StandIn { radius: width / 2; icon: disc.rank ? "military_tech" : "verified_user" }
}
