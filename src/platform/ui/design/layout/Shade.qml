import QtQuick
import Korvel.Platform

// Darkens the foot of a picture, so that text can stand on it.
Rectangle {
    id: shade

    property color tone: Theme.alpha(Theme.ink, 0.85)
    // It lets what lies beneath show through: a stand-in's mark under it keeps its place.
    readonly property bool seeThrough: true

    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: parent.height * 0.6
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.alpha(shade.tone, 0) }
        GradientStop { position: 1; color: shade.tone }
    }
}
