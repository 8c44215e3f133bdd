import QtQuick
import Korvel.Platform
import Korvel.Shell

// Leads to the FAQ's section on check-ins.
HelpButton {
    button: link
    width: parent.childWidth
    height: link.height

    TextButton {
        id: link
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "help_outline"
        textKey: "SouvenirDetail-HelpCheckIn-ButtonLabel"
    }
}
