import QtQuick
import Korvel.Platform

SheetDial {
    id: dial

    component Neighbour: Button {
        property alias text: label.text

        width: parent.width
        height: parent.height / 3

        Label {
            id: label
            anchors.centerIn: parent
            color: parent.pressed ? PhoneTheme.accent : PhoneTheme.textMuted
        }
    }

    previousButton: above
    nextButton: below
    width: 170
    height: 270

    Neighbour { id: above; text: dial.previous }
    Rectangle {
        y: above.height
        width: parent.width
        height: above.height
        radius: Theme.radius
        color: PhoneTheme.tonal

        Label {
            anchors.centerIn: parent
            text: dial.current
            fontSize: Theme.fontTitle
            bold: true
            color: PhoneTheme.text
        }
    }
    Neighbour { id: below; y: 2 * height; text: dial.next }
}
