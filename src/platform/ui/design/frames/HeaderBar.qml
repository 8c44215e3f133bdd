import QtQuick
import Korvel.Platform

// The bar at the top of a page, with its title in the middle. Children stand at its right end.
Rectangle {
    default property alias trailing: tail.data
    property alias leading: head.data
    property alias text: title.text
    property alias textKey: title.textKey
    readonly property alias label: title

    width: parent?.childWidth ?? parent?.width
    implicitHeight: Theme.barHeight
    color: Theme.bar

    HeadingText {
        id: title
        width: parent.width - 2 * Math.max(head.width + Theme.gapSmall, tail.width + Theme.gapSmall, Theme.margin)
        anchors.centerIn: parent
        fontSize: 32
        maxLines: 1
        horizontalAlignment: Text.AlignHCenter
    }
    Row {
        id: head
        anchors { left: parent.left; leftMargin: Theme.gapTiny; verticalCenter: parent.verticalCenter }
    }
    Row {
        id: tail
        anchors { right: parent.right; rightMargin: Theme.gapTiny; verticalCenter: parent.verticalCenter }
    }
}
