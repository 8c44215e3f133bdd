import QtQuick
import Korvel.Platform

// A red bubble with a number.
Badge {
    implicitWidth: Math.max(height, label.width + 20)
    radius: height / 2
    tone: Theme.danger
}
