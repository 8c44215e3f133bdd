import QtQuick
import Korvel.Platform

// A souvenir's picture in its frame: a rainbow for one that was earned by checking in, a plain one for a gift, and
// none, around a question mark, for one that the user has never had.
Item {
    id: frame

    property real size: 200
    property bool known: true
    property bool earned: false
    readonly property alias picture: image
    readonly property real radius: Math.round(size / 7)
    readonly property Gradient rainbow: Gradient {
        GradientStop { position: 0; color: "#FF6B8B" }
        GradientStop { position: 0.25; color: "#FFC857" }
        GradientStop { position: 0.5; color: "#5FE3A1" }
        GradientStop { position: 0.75; color: "#4FB3FF" }
        GradientStop { position: 1; color: "#B88BFF" }
    }

    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        visible: frame.known
        radius: frame.radius
        color: Theme.fill
        gradient: frame.earned ? frame.rainbow : null
    }
    Rectangle {
        anchors { fill: parent; margins: Math.max(3, Math.round(frame.size / 40)) }
        radius: frame.radius - anchors.margins
        color: Theme.bar
    }
    Picture {
        id: image
        anchors { fill: parent; margins: frame.size / 11 }
        visible: frame.known

        StandIn { radius: Math.round(frame.size / 14) }
    }
    Label {
        anchors.centerIn: parent
        visible: !frame.known
        text: "?"
        bold: true
        fontSize: frame.size / 2
        color: Theme.outline
    }
}
