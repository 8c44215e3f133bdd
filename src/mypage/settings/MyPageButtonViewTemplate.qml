import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageButtonView {
    property alias textKey: row.textKey
    property alias textColor: row.textColor
    property alias icon: row.icon
    // The row leads out of the app.
    property bool leaves: false

    width: parent?.childWidth ?? parent?.width
    implicitHeight: row.height
    button: row

    ListRow {
        id: row
        trailingIcon: parent.leaves ? "open_in_new" : "chevron_right"
        divider: !parent.Positioner.isLastItem
    }
}
