import QtQuick
import Korvel.Platform
import Korvel.Footer

FooterControlsView {
    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
    height: Theme.barHeight
    buttonBack: back
    buttonClose: close

    Scrim { color: Theme.bar }
    Divider {}
    TextButton {
        id: back
        anchors { left: parent.left; verticalCenter: parent.verticalCenter; margins: Theme.gapTiny }
        transformOrigin: Item.Left
        icon: "arrow_back"
        textColor: Theme.text
    }
    TextButton {
        id: close
        anchors { right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapTiny }
        transformOrigin: Item.Right
        icon: "close"
        textColor: Theme.text
    }
}
