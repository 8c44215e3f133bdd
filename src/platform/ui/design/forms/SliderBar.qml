import QtQuick
import Korvel.Platform

Slider {
    id: slider

    readonly property real handleX: inset + track.width * (reversed ? 1 - normalizedValue : normalizedValue)

    width: parent?.childWidth ?? parent?.width
    implicitHeight: 64
    inset: 18
    opacity: interactable ? 1 : Theme.disabledOpacity

    Rectangle {
        id: track
        anchors.centerIn: parent
        width: parent.width - 2 * slider.inset
        height: 8
        radius: 4
        color: Theme.outline

        Rectangle {
            x: slider.reversed ? parent.width - width : 0
            width: parent.width * slider.normalizedValue
            height: parent.height
            radius: parent.radius
            color: Theme.accent
        }
    }
    Rectangle {
        x: slider.handleX - width / 2
        anchors.verticalCenter: parent.verticalCenter
        width: slider.pressed ? 44 : 34
        height: width
        radius: width / 2
        color: Theme.text
    }
}
