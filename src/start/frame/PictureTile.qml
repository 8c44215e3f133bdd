import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// A picture with a caption, which shows whether it is picked.
Button {
    id: tile

    property bool picked: false
    readonly property alias picture: image
    readonly property alias label: caption

    anchors.fill: parent
    scale: pressed ? 0.96 : 1
    Behavior on scale { NumberAnimation { duration: Theme.quick } }

    Thumbnail { id: image; anchors.fill: parent; radius: Theme.radius }
    Shade { visible: caption.text !== ""; radius: Theme.radius }
    // The tiles not picked sit back a little, so that a picked one stands out at its full brightness.
    Rectangle {
        anchors.fill: parent
        radius: Theme.radius
        color: Theme.alpha(Theme.ink, tile.picked ? 0 : 0.3)
        Behavior on color { ColorAnimation { duration: Theme.quick } }
    }
    Rectangle {
        anchors.fill: parent
        visible: tile.picked
        radius: Theme.radius
        color: "transparent"
        border { width: 6; color: Theme.accentText; pixelAligned: false }
    }
    Rectangle {
        anchors { top: parent.top; right: parent.right; margins: 12 }
        width: 48
        height: 48
        radius: 24
        color: tile.picked ? Theme.accent : Theme.alpha(Theme.ink, 0.35)
        border { width: 3; color: Theme.text; pixelAligned: false }

        Icon { anchors.centerIn: parent; visible: tile.picked; name: "check"; size: 34; color: Theme.text }
    }
    CaptionText {
        id: caption
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: 12 }
        bold: true
        color: Theme.text
        maxLines: 2
        lineHeight: 0.85
        horizontalAlignment: Text.AlignHCenter
    }
}
