import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

QZ_BackButton {
    width: Theme.controlHeight
    height: width

    PressWash { radius: height / 2 }
    Icon { anchors.centerIn: parent; name: "arrow_back" }
}
