import QtQuick
import Korvel.Platform

// An icon and a text that keeps to the width of its stack. Without a text it takes no room.
Item {
    property alias icon: glyph.name
    property alias color: caption.color
    property alias fontSize: caption.fontSize
    property alias maxLines: caption.maxLines
    readonly property alias label: caption

    width: parent.childWidth
    height: caption.height
    visible: caption.text !== ""

    Icon {
        id: glyph
        y: caption.fontSize * 0.17
        size: caption.fontSize + 4
        color: Theme.textMuted
    }
    CaptionText {
        id: caption
        x: glyph.width + Theme.gapTiny
        width: parent.width - x
    }
}
