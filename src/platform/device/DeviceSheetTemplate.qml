import QtQuick
import Korvel.Platform

DeviceSheet {
    id: sheet

    readonly property int inset: 48

    anchors.fill: parent
    dialArea: dials
    choiceArea: choices
    choiceTemplate: SheetChoice {
        id: choice

        width: sheet.stacked ? choices.width : Math.max(label.implicitWidth + 64, 150)
        height: sheet.stacked ? 96 : 80

        Rectangle {
            anchors.fill: parent
            radius: sheet.stacked ? Theme.radius : height / 2
            color: choice.pressed ? PhoneTheme.tonalPressed : sheet.stacked ? PhoneTheme.tonal : "transparent"
        }
        Label {
            id: label
            anchors.centerIn: parent
            text: choice.caption
            color: PhoneTheme.accent
            bold: true
        }
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
    }
    InputBlocker {
        x: (parent.width - width) / 2
        y: (parent.height - height) / (sheet.atBottom ? 1 : 2)
        width: sheet.atBottom ? parent.width : Theme.dialogWidth
        height: content.height + sheet.inset + (sheet.stacked ? sheet.inset : Theme.gap)

        Rectangle {
            anchors.fill: parent
            anchors.bottomMargin: sheet.atBottom ? -radius : 0
            radius: 44
            color: PhoneTheme.surface
        }
        Column {
            id: content
            x: sheet.inset
            y: sheet.inset
            width: parent.width - 2 * sheet.inset
            spacing: Theme.gap

            Icon {
                x: (parent.width - width) / 2
                visible: name !== ""
                name: sheet.icon
                size: 56
                color: PhoneTheme.accent
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: sheet.title
                fontSize: Theme.fontTitle
                bold: true
                color: PhoneTheme.text
                horizontalAlignment: sheet.icon ? Text.AlignHCenter : Text.AlignLeft
            }
            Label {
                width: parent.width
                visible: text !== ""
                text: sheet.message
                // However long the text, the choices stay on the screen.
                maxLines: Math.max(2, Math.floor((sheet.height - 640) / 44))
                fontSize: Theme.fontHeading
                color: sheet.title ? PhoneTheme.textSecondary : PhoneTheme.text
                horizontalAlignment: sheet.icon ? Text.AlignHCenter : Text.AlignLeft
            }
            Row {
                id: dials
                x: (parent.width - width) / 2
                spacing: Theme.gapSmall
            }
            Grid {
                id: choices
                x: sheet.stacked ? 0 : parent.width - implicitWidth + Theme.gap
                width: parent.width
                columns: sheet.stacked ? 1 : 2
                spacing: Theme.gapTiny
                topPadding: Theme.gapTiny
            }
        }
    }
}
