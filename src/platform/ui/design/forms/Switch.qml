import QtQuick
import Korvel.Platform

// An on/off switch. With a text it is a whole row: the text at the left, the switch at the right.
Toggle {
    id: toggle

    property alias text: caption.text
    property alias textKey: caption.textKey
    // Where the knob is, from 0 (off) to 1 (on).
    property real position: isOn ? 1 : 0

    label: caption
    width: parent?.childWidth
    implicitWidth: track.width + (text ? caption.implicitWidth + Theme.gap : 0)
    implicitHeight: Math.max(72, caption.height + Theme.gapSmall)
    opacity: interactable ? 1 : Theme.disabledOpacity

    Behavior on position { NumberAnimation { duration: Theme.quick } }

    BodyText {
        id: caption
        width: Math.max(0, track.x - Theme.gap)
        anchors.verticalCenter: parent.verticalCenter
    }
    Rectangle {
        id: track
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        width: 96
        height: 56
        radius: 28
        color: Qt.tint(Theme.fill, Theme.alpha(Theme.accent, toggle.position))

        Rectangle {
            x: 6 + 40 * toggle.position
            y: 6
            width: 44
            height: 44
            radius: 22
            color: toggle.isOn ? Theme.text : Theme.textSecondary
        }
    }
}
