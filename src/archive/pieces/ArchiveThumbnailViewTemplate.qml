import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

// Its owner gives it its size.
ArchiveThumbnailView {
    id: tile

    name: caption
    image: picture
    button: area

    Panel { anchors.fill: parent }
    Rectangle {
        id: stage

        x: Theme.gapTiny
        y: Theme.gapTiny
        width: parent.width - 2 * x
        height: parent.height - y - 68
        radius: 12
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.bar }
            GradientStop { position: 1; color: Theme.selected }
        }

        Picture {
            id: picture

            anchors { fill: parent; margins: tile.isPortrait ? 0 : Theme.gapTiny }
            fillMode: tile.isPortrait ? Picture.Crop : Picture.Fit
            radius: tile.isPortrait ? stage.radius : 0

            StandIn { radius: tile.isPortrait ? stage.radius : Theme.radiusSmall }
        }
    }
    Label {
        id: caption

        anchors { top: stage.bottom; bottom: parent.bottom; left: stage.left; right: stage.right }
        fontSize: 23
        bold: true
        wrap: false
        shrinkToFit: true
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    DefaultButton {
        id: area

        anchors.fill: parent

        PressWash { radius: Theme.radius }
    }
}
