import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

// Its user sets `parentLayer`.
SouvenirTooltipView {
    souvenirDetailText: place
    prefectureText: prefecture
    width: 340
    height: Math.max(104, prefecture.height + place.height + 2 * Theme.gapSmall)

    Panel {
        anchors.fill: parent
        color: Theme.text
    }
    SmallText {
        id: prefecture
        x: Theme.gap
        y: Theme.gapSmall
        width: parent.width - 2 * x
        maxLines: 1
        color: Theme.selected
    }
    BodyText {
        id: place
        anchors { left: prefecture.left; right: prefecture.right; top: prefecture.bottom }
        bold: true
        color: Theme.ink
    }
}
