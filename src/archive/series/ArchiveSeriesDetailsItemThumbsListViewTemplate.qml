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

        Thumbnail { id: picture; width: parent.width; height: 210 }
        CaptionText { id: caption; y: 218; width: parent.width; maxLines: 1; horizontalAlignment: Text.AlignHCenter }
        DefaultButton { id: area; anchors.fill: parent }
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
