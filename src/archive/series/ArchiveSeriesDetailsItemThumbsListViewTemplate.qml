import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveSeriesDetailsItemThumbsListView {
    component Thumb: ArchiveSeriesDetailsItemThumbView {
        button: area
        image: picture
        name: caption
        height: 260

        // As the series' own tiles: a figure on its stage, whole.
        Panel { anchors.fill: parent }
        Rectangle {
            id: stage

            x: Theme.gapTiny
            y: Theme.gapTiny
            width: parent.width - 2 * x
            height: 210 - y
            radius: 12
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.bar }
                GradientStop { position: 1; color: Theme.selected }
            }

            Picture {
                id: picture
                anchors { fill: parent; margins: Theme.gapTiny }
                fillMode: Picture.Fit

                StandIn { radius: Theme.radiusSmall }
            }
        }
        CaptionText { id: caption; y: 218; width: parent.width; maxLines: 1; horizontalAlignment: Text.AlignHCenter }
        DefaultButton {
            id: area

            anchors.fill: parent

            PressWash { radius: Theme.radius }
        }
    }

    title: heading.label
    list: items
    wideItem: Thumb { width: 325 }
    slimItem: Thumb { width: 160 }
    width: parent.width
    height: 340

    SectionHeading { id: heading; inset: Theme.margin }
    ScrollView {
        anchors { fill: parent; topMargin: heading.height }
        horizontal: true
        vertical: false

        Row { id: items; leftPadding: Theme.margin; rightPadding: Theme.margin; spacing: Theme.gapSmall }
    }
}
