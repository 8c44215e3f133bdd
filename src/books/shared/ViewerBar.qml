import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// A bar over a comic's page, as high as its stacked children.
InputBlocker {
    default property alias contents: column.data
    property alias padding: column.padding

    width: parent.width
    height: column.height
    data: [
        Rectangle { anchors.fill: parent; color: Theme.alpha(Theme.bar, 0.96) },
        Stack { id: column; spacing: Theme.gapTiny }
    ]
}
