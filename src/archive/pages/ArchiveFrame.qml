import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

// Its children scroll under the bar.
ArchivePageFrame {
    default property alias contents: scroll.contentData

    topScrollRect: scroll
    searchButton: search
    seriesButton: series
    scrollTopButton: toTop
    emptyState: nothing
    anchors.fill: parent

    data: [
        Rectangle { anchors.fill: parent; color: Theme.ground },
        ChildScrollRect { id: scroll; anchors { fill: parent; topMargin: bar.height } },
        EmptyState { id: nothing; anchors.centerIn: parent; visible: false; textKey: "ArchiveNoEntries" },
        Rectangle {
            id: bar

            width: parent.width
            height: Theme.barHeight
            color: Theme.bar

            ArchiveSearchButtonTemplate {
                id: search

                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: series.x - x - Theme.gapSmall
            }
            SecondaryButton {
                id: series

                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                compact: true
                icon: "video_library"
                textKey: "ArchiveSeriesButton"
            }
        },
        IconButton {
            id: toTop

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gap }
            visible: scroll.offset.y > 200
            icon: "vertical_align_top"
            color: Theme.accent
        }
    ]
}
