import QtQuick
import Korvel.Platform

// A large icon on a tinted disc, in the middle of its line.
Item {
    id: disc

    property alias icon: glyph.name
    property color tone: Theme.accentText
    property real size: 128

    width: parent?.childWidth ?? size
    implicitHeight: size

    Rectangle {
        anchors.centerIn: parent
        width: disc.size
        height: disc.size
        radius: disc.size / 2
        color: Theme.alpha(disc.tone, 0.16)
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: disc.size * 0.54
        color: disc.tone
    }
}
