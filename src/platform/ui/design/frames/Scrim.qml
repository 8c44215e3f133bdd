import QtQuick
import Korvel.Platform

// Dims what lies beneath, and keeps all input from it.
InputBlocker {
    property alias color: shade.color
    // It lets what lies beneath show through: a stand-in's mark under it keeps its place.
    readonly property bool seeThrough: true

    anchors.fill: parent

    Rectangle {
        id: shade
        anchors.fill: parent
        color: Theme.scrim
    }
}
