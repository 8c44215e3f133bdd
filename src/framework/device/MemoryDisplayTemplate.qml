import QtQuick
import Korvel.Platform
import Korvel.Shell

MemoryDisplay {
    memoryText: readout
    width: 160
    height: 44

    Rectangle {
        anchors.fill: parent
        visible: readout.visible
        radius: Theme.radiusSmall
        color: Theme.alpha(Theme.ink, 0.85)
    }
    Label {
        id: readout
        anchors.centerIn: parent
        fontSize: Theme.fontCaption
        bold: true
    }
}
