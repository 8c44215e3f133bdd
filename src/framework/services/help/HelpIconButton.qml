import QtQuick
import Korvel.Platform
import Korvel.Shell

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
