import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolCheckinButtonView {
    id: view

    title: name
    point: points.label
    getTag: get
    getText: get.label
    getButton: get
    mask: veil
    tagFinished: finished
    button: tap
    width: parent.childWidth
    height: lines.height + 2 * Theme.gap

    Panel { anchors.fill: parent }
    DefaultButton {
        id: tap
        anchors.fill: parent

        PressWash { radius: Theme.radius }
    }
    Stack {
        id: lines
        x: Theme.gap
        y: Theme.gap
        width: get.x - x - Theme.gapSmall
        spacing: 4

        BodyText { id: name; fontSize: 26; bold: true; maxLines: 3 }
        Row {
            spacing: Theme.gapSmall

            IconText { id: points; icon: "stars"; iconColor: Theme.warning }
            Badge { id: finished; visible: false; textKey: "ToolCheckinFinished"; tone: Theme.fill }
        }
    }
    Panel { id: veil; anchors.fill: parent; color: Theme.alpha(Theme.panel, 0.6) }
    PillButton {
        id: get
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        width: 156
        compact: true
        color: view.tagColor
    }
}
