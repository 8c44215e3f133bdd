import QtQuick
import Korvel.Platform

// A small coloured tag: "NEW", a state, a category.
Rectangle {
    property alias text: caption.text
    property alias textKey: caption.textKey
    property color tone: Theme.accent
    // Coloured text on a wash, instead of white on the full colour.
    property bool soft: false
    readonly property alias label: caption

    implicitWidth: caption.width + 24
    implicitHeight: 36
    radius: 8
    color: soft ? Theme.alpha(tone, 0.18) : tone

    Label {
        id: caption
        anchors.centerIn: parent
        fontSize: Theme.fontSmall
        bold: true
        color: parent.soft ? Qt.lighter(parent.tone, 1.25) : Theme.textOn(parent.tone)
    }
}
