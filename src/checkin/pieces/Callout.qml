import QtQuick
import Korvel.Platform

// A speech bubble that points at the button below it.
Item {
    id: callout

    property alias text: caption.text
    property alias textKey: caption.textKey
    property color tone: Theme.warning
    readonly property alias label: caption

    width: parent?.childWidth ?? parent?.width
    implicitHeight: bubble.height + 10

    Rectangle {
        x: (parent.width - width) / 2
        y: bubble.height - 11
        width: 18
        height: 18
        rotation: 45
        antialiasing: true
        color: callout.tone
    }
    Rectangle {
        id: bubble
        anchors.horizontalCenter: parent.horizontalCenter
        width: caption.width + 2 * Theme.gap
        height: caption.height + 12
        radius: 20
        color: callout.tone

        Label {
            id: caption
            anchors.centerIn: parent
            width: Math.min(implicitWidth, callout.width - 2 * Theme.gap)
            fontSize: 22
            bold: true
            maxLines: 2
            color: Theme.ink
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
