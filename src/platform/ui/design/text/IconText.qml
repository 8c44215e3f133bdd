import QtQuick
import Korvel.Platform

// A small icon with a short text: a count of likes, a place, a time.
Row {
    property alias icon: glyph.name
    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias fontSize: caption.fontSize
    property alias color: caption.color
    property alias iconColor: glyph.color
    readonly property alias label: caption

    spacing: Theme.gapTiny

    Icon {
        id: glyph
        anchors.verticalCenter: parent.verticalCenter
        size: caption.fontSize + 6
        color: caption.color
    }
    Label {
        id: caption
        fontSize: Theme.fontCaption
        color: Theme.textSecondary
    }
}
