import QtQuick
import Korvel.Platform
import Korvel.Shell

// The magnifier of the home header.
HomeSearchButton {
    button: icon
    implicitWidth: icon.width
    implicitHeight: icon.height

    IconButton {
        id: icon
        icon: "search"
    }
}
