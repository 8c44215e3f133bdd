import QtQuick
import Korvel.Platform

// A rounded surface.
Rectangle {
    color: Theme.panel
    radius: Theme.radius
}
