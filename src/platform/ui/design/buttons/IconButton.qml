import QtQuick
import Korvel.Platform

// An icon in a round tap area.
LabelButton {
    id: button

    property alias icon: glyph.name
    property alias iconSize: glyph.size
    property color iconColor: Theme.text
    property color selectedColor: Theme.accent
    property real size: Theme.controlHeight

    label: glyph
    implicitWidth: size
    implicitHeight: size

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: button.color
    }
    PressWash { radius: height / 2 }
    Icon {
        id: glyph
        anchors.centerIn: parent
        size: button.size / 2
        color: button.selected ? button.selectedColor : button.iconColor
        opacity: button.muted || !button.interactable ? Theme.disabledOpacity : 1
    }
}
