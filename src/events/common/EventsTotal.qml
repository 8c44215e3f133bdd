import QtQuick
import Korvel.Platform

// A sum of money with its caption.
Item {
    property alias nameKey: name.textKey
    readonly property alias label: sum

    width: parent.childWidth
    height: 64

    BodyText { id: name; anchors.verticalCenter: parent.verticalCenter; bold: true }
    TitleText {
        id: sum
        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
        fontSize: 40
        color: Theme.accentText
    }
}
