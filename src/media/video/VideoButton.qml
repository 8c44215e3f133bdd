import QtQuick
import Korvel.Platform
import Korvel.Media

// An icon over a video, which works whether or not the app is busy.
Button {
    property alias icon: glyph.name
    property alias color: disc.color
    property real size: 72

    width: size
    height: size

    Rectangle {
        id: disc
        anchors.fill: parent
        radius: height / 2
        antialiasing: true
        color: "transparent"
    }
    PressWash { radius: height / 2 }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: parent.size * 0.6
    }
}
