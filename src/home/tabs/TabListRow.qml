import QtQuick
import Korvel.Platform
import Korvel.Home

NewsCategoryTabListItem {
    component Part: ListRow {
        anchors { fill: parent; leftMargin: 80 }
        inset: Theme.gapSmall
        divider: false
    }

    buttonEditTab: tagTab
    text: tagTab.label
    buttonSearchWordTab: wordTab
    searchWordText: wordTab.label
    buttonSortThumb: handle
    dragButtonScale: 1.05
    width: parent?.width
    height: 120

    Panel {
        anchors { fill: parent; margins: Theme.gapTiny; leftMargin: Theme.margin; rightMargin: Theme.margin }
        color: parent.scale > 1 ? Theme.selected : Theme.panel

        IconButton {
            id: handle
            x: Theme.gapTiny
            anchors.verticalCenter: parent.verticalCenter
            icon: "drag_handle"
            iconColor: Theme.textMuted
        }
        Part { id: tagTab; icon: "tag" }
        Part { id: wordTab; icon: "search" }
    }
}
