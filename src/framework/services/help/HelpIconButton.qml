import QtQuick
import Korvel.Platform

// The "?" of a header.
HelpButton {
    button: icon
    implicitWidth: icon.width
    implicitHeight: icon.height

    IconButton {
        id: icon
        icon: "help_outline"
    }
}
