import QtQuick
import Korvel.Platform

// Stands in the middle of a footer bar.
PrimaryButton {
    width: 320
    height: 68
    compact: true
    icon: interactable ? "edit" : ""
}
