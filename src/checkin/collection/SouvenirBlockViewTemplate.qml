import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirBlockView {
    id: view

    thumbnail: face.picture
    button: tap
    width: parent.childWidth
    height: face.height

    SouvenirRowFace { id: face; row: view; leadsOn: true }
    DefaultButton {
        id: tap
        anchors.fill: parent

        PressWash { radius: Theme.radius }
    }
}
