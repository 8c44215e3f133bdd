import QtQuick
import Korvel.Platform

Rectangle {
    width: parent?.childWidth ?? parent?.width
    implicitHeight: Theme.hairline
    color: Theme.divider
}
