import QtQuick
import Korvel.Platform

// Marks something unread.
Rectangle {
    implicitWidth: 18
    implicitHeight: 18
    radius: width / 2
    color: Theme.danger
}
