import QtQuick
import Korvel.Platform

// A column as wide as its parent, whose texts, buttons and blocks take its width.
Column {
    readonly property real childWidth: width - leftPadding - rightPadding

    width: parent?.childWidth ?? parent?.width
    spacing: Theme.gapSmall
}
