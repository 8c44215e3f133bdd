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
    Rectangle {
        anchors.fill: parent
        visible: tile.picked
        radius: Theme.radius
        color: Theme.alpha(Theme.accent, 0.22)
        border { width: 5; color: Theme.accent; pixelAligned: false }
    }
    Rectangle {
        anchors { top: parent.top; right: parent.right; margins: 12 }
        width: 44
        height: 44
        radius: 22
        color: tile.picked ? Theme.accent : Theme.well
        border { width: 3; color: Theme.alpha(Theme.text, tile.picked ? 1 : 0.7); pixelAligned: false }

        Icon { anchors.centerIn: parent; visible: tile.picked; name: "check"; size: 30 }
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
