import QtQuick
import Korvel.Platform

// One tab of a `TabRow`.
LabelButton {
    id: tab

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias marked: dot.visible
    readonly property alias indicator: underline
    readonly property alias redDot: dot

    label: caption
    width: parent?.childWidth
    implicitWidth: caption.implicitWidth + 2 * Theme.margin
    implicitHeight: Theme.barHeight

    PressWash {}
    Label {
        id: caption
        width: Math.min(implicitWidth, tab.width - Theme.gap)
        anchors.centerIn: parent
        fontSize: tab.selected ? 32 : 28
        bold: tab.selected
        shrinkToFit: true
        color: tab.selected ? Theme.text : Theme.textMuted
    }
    Rectangle {
        id: underline
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: tab.selected
        width: Math.min(tab.width, Math.max(caption.width + Theme.gapSmall, 72))
        height: 6
        radius: 3
        color: Theme.accent
    }
    RedDot {
        id: dot
        anchors { left: caption.right; top: caption.top; leftMargin: 2 }
        visible: false
    }
}
