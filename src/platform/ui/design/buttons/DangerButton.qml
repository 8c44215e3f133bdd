import QtQuick
import Korvel.Platform

// An action that destroys something.
PillButton {
    color: Theme.danger
}
