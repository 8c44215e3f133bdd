import QtQuick
import Korvel.Platform

// Running text.
Label {
    width: parent?.childWidth
}
