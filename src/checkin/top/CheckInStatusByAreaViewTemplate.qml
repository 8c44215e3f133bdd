import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

CheckInStatusByAreaView {
    id: tile

    readonly property color tone: total > 0 && completed >= total ? Theme.success : Theme.accent

    button: tap
    width: parent.childWidth
    height: 176
    opacity: tap.interactable ? 1 : 0.5

    Panel { anchors.fill: parent }
    RegionMap {
        anchors { right: parent.right; bottom: parent.bottom; margins: 20 }
        visible: tile.total > 0
        width: 124
        name: tile.areaName
        tone: tile.tone
    }
    BodyText {
        x: Theme.gap
        y: 18
        width: parent.width - x - 100
        text: tile.areaName
        bold: true
        shrinkToFit: true
    }
    Badge {
        anchors { right: parent.right; top: parent.top; margins: 10 }
        visible: tile.isNew
        text: "NEW"
        tone: Theme.danger
    }
    Row {
        x: Theme.gap
        y: 62
        spacing: Theme.gapTiny

        DisplayText { text: tile.completed }
        CaptionText { y: 25; text: "/ " + tile.total }
    }
    ProgressBar {
        x: Theme.gap
        y: 142
        width: 144
        height: 10
        value: tile.total > 0 ? tile.completed / tile.total : 0
        tone: tile.tone
    }
    DefaultButton {
        id: tap
        anchors.fill: parent

        PressWash { radius: Theme.radius }
    }
}
