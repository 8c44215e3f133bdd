import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveSearchResults {
    id: grid

    list: lines
    lineTemplate: Row { leftPadding: grid.margin; spacing: grid.spacing }
    tileTemplate: ArchiveThumbnailViewTemplate {}
    researchText: CaptionText {
        textKey: "ArchiveSearchTooMany"
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }
    anchors { fill: parent; topMargin: Theme.barHeight }

    YupoScrollRect {
        anchors.fill: parent

        VirtualList { id: lines; topPadding: Theme.gap; bottomPadding: Theme.gap; spacing: grid.spacing }
    }
}
