import QtQuick
import Korvel.Platform
import Korvel.Notices

NoticeDialogOptionView {
    id: option

    // Room for an icon before the text.
    property real indent: 0

    changeActiveButton: toggle
    width: parent?.childWidth ?? parent?.width
    height: Math.max(Theme.rowHeight, toggle.implicitHeight)

    Panel { anchors.fill: parent }
    Switch {
        id: toggle
        x: Theme.gap + option.indent
        width: parent.width - x - Theme.gap
        height: parent.height
    }
}
