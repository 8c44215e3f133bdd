import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// The buttons that stand still under a page's body.
Rectangle {
    default property alias buttons: row.data

    width: parent.width
    height: row.height + 2 * Theme.gap
    color: Theme.panel

    Divider {}
    EvenRow {
        id: row
        y: Theme.gap
        leftPadding: Theme.margin
        rightPadding: Theme.margin
    }
}
