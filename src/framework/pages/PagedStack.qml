import QtQuick
import Korvel.Platform
import Korvel.Shell

// One scrolling page of a `TabbedPages`.
ChildScrollRect {
    default property alias contents: column.data
    property alias padding: column.padding
    property alias spacing: column.spacing
    readonly property alias stack: column

    parentScrollRect: parent.pager
    width: parent.pager.width
    height: parent.pager.height

    Stack {
        id: column
        padding: Theme.margin
        bottomPadding: Theme.gapLarge
        spacing: Theme.gap
    }
}
