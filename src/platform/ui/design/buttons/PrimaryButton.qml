import QtQuick
import Korvel.Platform

// The one action that a screen is about.
PillButton {
    color: Theme.accent
}
