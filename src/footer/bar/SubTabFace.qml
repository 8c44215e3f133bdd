import QtQuick
import Korvel.Platform

// The look of a tab in one of the bars above the tab row. It fills the `LabelButton` that it lies in.
Item {
    id: face

    readonly property alias label: caption
    readonly property bool pressed: parent.pressed
    readonly property bool selected: parent.selected

    anchors.fill: parent
    implicitWidth: caption.implicitWidth + 2 * Theme.gap

    PressWash {}
    Label {
        id: caption
        anchors.centerIn: parent
        fontSize: Theme.fontCaption
        bold: true
        wrap: false
        color: face.selected ? Theme.accentText : Theme.text
    }
    Rectangle {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        visible: face.selected
        width: caption.width + Theme.gapSmall
        height: 6
        radius: 3
        color: Theme.accent
    }
}
