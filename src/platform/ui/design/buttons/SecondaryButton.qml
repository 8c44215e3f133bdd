import QtQuick
import Korvel.Platform

// Cancel, back, and actions beside the main one.
PillButton {
    color: Theme.fill
}
