import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

// A heading over a row that scrolls sideways.
Item {
    readonly property alias label: heading.label
    readonly property alias list: list
    readonly property alias row: row

    width: parent.width
    height: list.y + list.height + Theme.gap

    BlockHeading { id: heading }
    ChildScrollRect {
        id: list
        y: heading.height
        width: parent.width
        height: row.height
        horizontal: true
        vertical: false

        Row {
            id: row
            leftPadding: Theme.margin
            rightPadding: Theme.margin
            spacing: 20
        }
    }
}
