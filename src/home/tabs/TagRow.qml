import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

NewsCategoryTagListItem {
    button: area
    text: word
    checkMark: tick
    width: parent?.childWidth ?? parent?.width
    height: 96

    RowButton {
        id: area
        color: tick.visible ? Theme.alpha(Theme.selected, 0.6) : "transparent"
    }
    BodyText {
        id: word
        anchors { left: parent.left; right: box.left; leftMargin: Theme.margin; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        maxLines: 1
        opacity: area.interactable ? 1 : Theme.disabledOpacity
    }
    Icon {
        id: box
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        name: "check_box_outline_blank"
        color: tick.visible ? "transparent" : Theme.textSecondary
        opacity: word.opacity
    }
    Icon {
        id: tick
        anchors.centerIn: box
        name: "check_box"
        color: Theme.accent
    }
}
