import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// A grid of `BrowserTitleCard`s.
QZ_GridCellSize {
    id: sizes

    default property alias cards: cells.data
    readonly property alias grid: cells

    width: parent.width
    height: cells.height
    spacing: Theme.gap
    padding: Theme.margin
    data: Grid {
        id: cells
        columns: sizes.columnCount
        columnSpacing: sizes.spacing
        rowSpacing: Theme.gapSmall
        leftPadding: sizes.padding
    }
}
