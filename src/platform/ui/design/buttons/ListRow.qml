import QtQuick
import Korvel.Platform

// A tappable row of a menu or a list. Children stand at its right end, before the chevron.
LabelButton {
    id: row

    default property alias trailing: extras.data
    property alias leading: head.data
    property alias icon: glyph.name
    property alias text: title.text
    property alias textKey: title.textKey
    property alias detail: note.text
    property alias detailKey: note.textKey
    property alias value: state.text
    property color textColor: Theme.text
    property string trailingIcon: "chevron_right"
    property bool divider: true
    property real inset: Theme.margin
    readonly property alias detailLabel: note
    readonly property alias valueLabel: state

    label: title
    width: parent?.childWidth ?? parent?.width
    implicitHeight: Math.max(Theme.rowHeight, Math.max(texts.height, head.height) + 40)
    color: selected ? Theme.selected : "transparent"

    Rectangle {
        anchors.fill: parent
        color: row.color
    }
    PressWash {}
    Row {
        id: head
        x: row.inset
        anchors.verticalCenter: parent.verticalCenter

        Icon {
            id: glyph
            visible: name !== ""
            size: 40
            color: Qt.colorEqual(title.color, Theme.text) ? Theme.textSecondary : title.color
        }
    }
    Stack {
        id: texts
        x: head.x + (head.width > 0 ? head.width + Theme.gap : 0)
        width: tail.x - x - Theme.gapSmall
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        BodyText {
            id: title
            maxLines: 2
            color: row.muted || !row.interactable ? Theme.textMuted : row.textColor
        }
        CaptionText {
            id: note
            visible: text !== ""
            maxLines: 2
            color: Theme.textMuted
        }
    }
    Row {
        id: tail
        anchors { right: parent.right; rightMargin: row.inset - (chevron.visible ? 10 : 0); verticalCenter: parent.verticalCenter }
        spacing: Theme.gapTiny

        CaptionText {
            id: state
            width: Math.min(implicitWidth, row.width * 0.4)
            anchors.verticalCenter: parent.verticalCenter
            maxLines: 1
        }
        Row {
            id: extras
            anchors.verticalCenter: parent.verticalCenter
            spacing: Theme.gapSmall
        }
        Icon {
            id: chevron
            anchors.verticalCenter: parent.verticalCenter
            visible: name !== ""
            name: row.trailingIcon
            size: 40
            color: row.selected ? Theme.accentText : Theme.textMuted
        }
    }
    Divider {
        x: row.inset
        width: row.width - 2 * x
        anchors.bottom: parent.bottom
        visible: row.divider && !row.selected
    }
}
