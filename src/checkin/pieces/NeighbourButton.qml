import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

// An arrow that names the page it leads to.
PillButton {
    property bool forward: false

    anchors { left: forward ? undefined : parent.left; right: forward ? parent.right : undefined }
    anchors { margins: Theme.gapTiny; verticalCenter: parent.verticalCenter }
    width: Math.min(implicitWidth, 230)
    height: 76
    compact: true
    padding: Theme.gapSmall
    icon: forward ? "" : "chevron_left"
    trailingIcon: forward ? "chevron_right" : ""
    textColor: Theme.accentText
}
