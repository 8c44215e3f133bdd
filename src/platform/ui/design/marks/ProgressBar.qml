import QtQuick
import Korvel.Platform

// A slider that only shows its value, by default from 0 to 1.
Slider {
    id: bar

    property color tone: Theme.accent

    width: parent?.childWidth ?? parent?.width
    implicitHeight: 12
    enabled: false

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: Theme.well
    }
    Rectangle {
        visible: bar.normalizedValue > 0
        width: Math.max(height, bar.width * bar.normalizedValue)
        height: bar.height
        radius: height / 2
        color: bar.tone
    }
}
