import QtQuick
import Korvel.Platform

// The tear-off line across a card, with a notch in either edge.
Item {
    id: line

    width: parent.childWidth
    height: 8

    Repeater {
        model: [-Theme.gap, line.width + Theme.gap]

        Rectangle {
            x: modelData - radius
            anchors.verticalCenter: line.verticalCenter
            width: 26
            height: 26
            radius: 13
            color: Theme.ground
        }
    }
    Label {
        width: parent.width
        height: parent.height
        clip: true
        wrap: false
        elide: false
        verticalAlignment: Text.AlignVCenter
        fontSize: Theme.fontSmall
        color: Theme.outline
        text: "– ".repeat(60)
    }
}
