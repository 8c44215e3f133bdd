import QtQuick
import Korvel.Platform
import Korvel.Shell

// Two tabs over the two `PagedStack`s that are its children.
Item {
    default property alias pages: strip.data
    property alias firstKey: first.textKey
    property alias secondKey: second.textKey
    readonly property alias firstTab: first
    readonly property alias secondTab: second
    readonly property alias pager: snap

    anchors.fill: parent

    data: [
        TabRow {
            id: tabs

            TabButton { id: first }
            TabButton { id: second }
        },
        BaseSnapScrollView {
            id: snap
            anchors { fill: parent; topMargin: tabs.height }

            Row {
                id: strip

                readonly property Item pager: snap
            }
        }
    ]
}
