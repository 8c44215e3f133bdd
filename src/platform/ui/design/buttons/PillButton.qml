import QtQuick
import Korvel.Platform

// The shape that buttons and chips share: a centred text, with an icon before or after it.
LabelButton {
    id: button

    property alias text: caption.text
    property alias textKey: caption.textKey
    property alias fontSize: caption.fontSize
    property alias bold: caption.bold
    property string icon
    property string trailingIcon
    property bool compact: false
    // White or ink by the fill; on a clear button, white.
    property color textColor: color.a > 0.5 ? Theme.textOn(color) : Theme.text
    property color borderColor: "transparent"
    // Fully round ends show a seam in the software renderer.
    property real radius: height / 2 - 2
    property real padding: compact ? 24 : 32
    readonly property bool dimmed: muted || !interactable
    readonly property real iconRoom: (icon ? lead.width + line.spacing : 0) + (trailingIcon ? tail.width + line.spacing : 0)

    label: caption
    width: parent?.childWidth
    implicitWidth: caption.implicitWidth + iconRoom + 2 * padding
    implicitHeight: compact ? Theme.compactHeight : Theme.controlHeight

    Rectangle {
        anchors.fill: parent
        radius: button.radius
        color: button.dimmed && button.color.a > 0 ? Theme.alpha(Theme.text, 0.05) : button.color
        border.width: button.borderColor.a > 0 ? Theme.hairline : 0
        border.color: button.dimmed ? Theme.divider : button.borderColor
        border.pixelAligned: false
    }
    PressWash { radius: button.radius }
    Row {
        id: line
        anchors.centerIn: parent
        spacing: button.compact ? 6 : 10

        Icon {
            id: lead
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.icon
            size: caption.fontSize + 6
            color: caption.color
        }
        Label {
            id: caption
            // A tight button gives up its padding before its text shrinks.
            width: Math.max(0, Math.min(implicitWidth, button.width - button.iconRoom - Math.min(2 * button.padding, 32)))
            anchors.verticalCenter: parent.verticalCenter
            anchors.verticalCenterOffset: -1
            fontSize: button.compact ? Theme.fontCaption : Theme.fontBody
            bold: true
            shrinkToFit: true
            horizontalAlignment: Text.AlignHCenter
            color: button.dimmed ? Theme.textMuted : button.textColor
        }
        Icon {
            id: tail
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: button.trailingIcon
            size: lead.size
            color: caption.color
        }
    }
}
