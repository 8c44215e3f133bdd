import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// The look of a like or favourite button; it fills the button that it lies in.
Item {
    id: face

    property bool isOn: false
    property bool isLike: false
    property bool showsText: true
    readonly property color tone: isLike ? Theme.like : Theme.bonus

    anchors.fill: parent

    Rectangle {
        anchors.fill: parent
        radius: height / 2 - 2
        rotation: 0.001
        color: face.isOn && face.showsText ? Theme.alpha(face.tone, 0.18) : face.showsText ? Theme.fill : "transparent"
    }
    Row {
        anchors.centerIn: parent
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: (face.isLike ? "favorite" : "star") + (face.isOn ? "" : "_border")
            size: face.showsText ? 36 : 48
            color: face.isOn ? face.tone : Theme.textSecondary
        }
        Label {
            visible: face.showsText
            textKey: face.isLike ? "BookLikeButton" : "BookFavoriteButton"
            bold: true
        }
    }
}
