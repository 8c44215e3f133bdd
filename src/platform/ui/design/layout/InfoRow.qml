import QtQuick
import Korvel.Platform

// A named value in a table of facts.
Item {
    property alias name: nameText.text
    property alias nameKey: nameText.textKey
    property alias text: valueText.text
    property alias nameWidth: nameText.width
    readonly property alias nameLabel: nameText
    readonly property alias label: valueText

    width: parent?.childWidth ?? parent?.width
    implicitHeight: Math.max(nameText.y + nameText.height, valueText.height)

    CaptionText {
        id: nameText
        y: 4
        width: 180
        color: Theme.textMuted
    }
    BodyText {
        id: valueText
        anchors { left: nameText.right; leftMargin: Theme.gapSmall; right: parent.right }
    }
}
