import QtQuick
import Korvel.Platform

// A stack that scrolls, with the page's margins. It fills its parent.
ScrollView {
    default property alias contents: column.data
    property alias padding: column.padding
    property alias spacing: column.spacing
    readonly property alias stack: column

    anchors.fill: parent

    Stack {
        id: column
        padding: Theme.margin
        spacing: Theme.gap
    }
}
