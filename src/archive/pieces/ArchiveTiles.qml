import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveTileRow {
    property alias textKey: heading.textKey
    property alias offersGrid: toGrid.visible

    label: heading.label
    list: scroll
    content: tiles
    gridButton: toGrid
    tileTemplate: ArchiveThumbnailViewTemplate {}
    width: parent.width
    height: scroll.y + scroll.height

    SectionHeading {
        id: heading

        inset: Theme.margin

        TextButton {
            id: toGrid

            visible: false
            padding: Theme.gapTiny
            icon: "grid_view"
            textKey: "ArchiveSeriesButtonChangeGrid"
        }
    }
    ChildScrollRect {
        id: scroll

        y: heading.height + Theme.gapTiny
        width: parent.width
        height: 320
        horizontal: true
        vertical: false

        Row {
            id: tiles

            leftPadding: Theme.margin
            rightPadding: Theme.margin
            spacing: Theme.gapSmall
        }
    }
}
