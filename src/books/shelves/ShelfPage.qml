import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// A shelf's header over its list. Children stack in the list.
Rectangle {
    default property alias contents: column.data
    property alias titleKey: header.textKey
    property alias actions: header.trailing
    readonly property alias list: scroll
    readonly property alias rows: column

    anchors.fill: parent
    color: Theme.ground
    data: [
        ChildScrollRect {
            id: scroll
            anchors { fill: parent; topMargin: header.height }

            Stack { id: column; spacing: 0 }
        },
        HeaderBar { id: header }
    ]
}
