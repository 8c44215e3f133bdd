import QtQuick
import Korvel.Platform

// A tinted box with a hint, a warning or an error.
Rectangle {
    id: notice

    property alias icon: glyph.name
    property alias text: message.text
    property alias textKey: message.textKey
    property color tone: Theme.accentText
    readonly property alias label: message

    width: parent?.childWidth ?? parent?.width
    implicitHeight: message.height + 2 * message.y
    radius: Theme.radius
    color: Theme.alpha(tone, 0.13)

    Icon {
        id: glyph
        x: Theme.gap
        y: message.y + 1
        name: "info"
        size: 34
        color: notice.tone
    }
    CaptionText {
        id: message
        y: 20
        anchors { left: glyph.right; leftMargin: Theme.gapSmall; right: parent.right; rightMargin: Theme.gap }
        color: Theme.text
    }
}
