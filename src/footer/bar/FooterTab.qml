import QtQuick
import Korvel.Platform
import Korvel.Footer

FooterButtonView {
    id: tab

    property alias icon: glyph.name

    width: parent.childWidth
    height: parent.height
    swallowsDrags: true
    label: caption
    markerAlert: alert
    batchAlert: fresh

    Rectangle { anchors.fill: parent; color: tab.color }
    PressWash {}
    Icon {
        id: glyph
        anchors.horizontalCenter: parent.horizontalCenter
        y: 12
        size: 48
        color: tab.textColor
    }
    SmallText {
        id: caption
        anchors { horizontalCenter: parent.horizontalCenter; top: glyph.bottom }
        bold: tab.selected
        color: tab.textColor
    }
    // Beside the icon, clear of its glyph: the NEW badge may take the other side.
    RedDot {
        id: alert
        anchors { right: glyph.left; top: glyph.top; rightMargin: 2 }
        visible: false
    }
    Badge {
        id: fresh
        anchors { left: glyph.right; top: glyph.top; leftMargin: -4; topMargin: -2 }
        visible: false
        scale: 0.8
        transformOrigin: Item.TopLeft
        tone: Theme.danger
        textKey: "FooterNew"
    }
}
