import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirLimitedTimeBlock {
    id: view

    thumbnail: face.picture
    width: parent.childWidth
    height: face.height

    SouvenirRowFace { id: face; row: view }
}
