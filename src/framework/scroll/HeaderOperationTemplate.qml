import QtQuick
import Korvel.Platform
import Korvel.Shell

HeaderOperation {
    id: header

    width: parent ? parent.width : 0
    height: Theme.barHeight
    reactionArea: area

    DefaultButton {
        id: area
        anchors { fill: parent; leftMargin: header.leftRoom; rightMargin: header.rightRoom }
    }
}
