import QtQuick
import Korvel.Platform

// A link, or "see more".
PillButton {
    compact: true
    padding: Theme.gapSmall
    textColor: Theme.accentText
}
