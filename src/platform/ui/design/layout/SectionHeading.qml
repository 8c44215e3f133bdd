import QtQuick
import Korvel.Platform

// Opens a section. Children stand at its right end.
Item {
    default property alias trailing: tail.data
    property alias text: title.text
    property alias textKey: title.textKey
    property real inset: 0
    readonly property alias label: title

    width: parent?.childWidth ?? parent?.width
    implicitHeight: 72

    Rectangle {
        id: mark
        x: parent.inset
        anchors.verticalCenter: parent.verticalCenter
        width: 6
        height: 30
        radius: 3
        color: Theme.accent
    }
    HeadingText {
        id: title
        anchors { left: mark.right; right: tail.left; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
        maxLines: 1
    }
    Row {
        id: tail
        anchors { right: parent.right; rightMargin: parent.inset; verticalCenter: parent.verticalCenter }
    }
}
