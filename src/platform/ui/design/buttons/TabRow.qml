import QtQuick
import Korvel.Platform

// A bar whose `TabButton`s share its width.
Rectangle {
    default property alias tabs: row.data
    readonly property alias content: row

    width: parent?.childWidth ?? parent?.width
    implicitHeight: Theme.barHeight
    color: Theme.panel

    Divider { anchors.bottom: parent.bottom }
    EvenRow {
        id: row
        spacing: 0
    }
}
