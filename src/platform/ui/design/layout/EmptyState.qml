import QtQuick
import Korvel.Platform

// What a list shows when it has nothing. Children, such as a button, stand below the text.
Stack {
    property alias icon: glyph.name
    property alias text: message.text
    property alias textKey: message.textKey
    readonly property alias label: message

    padding: 80
    spacing: Theme.gap

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        width: 144
        height: 144
        radius: 72
        color: Theme.alpha(Theme.text, 0.06)

        Icon {
            id: glyph
            anchors.centerIn: parent
            name: "inbox"
            size: 72
            color: Theme.textMuted
        }
    }
    BodyText {
        id: message
        color: Theme.textSecondary
        horizontalAlignment: Text.AlignHCenter
    }
}
