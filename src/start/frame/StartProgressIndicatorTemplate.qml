import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartProgressIndicator {
    anchors.horizontalCenter: parent.horizontalCenter
    y: 68
    visible: false
    slider: bar
    checkMarksContainer: marks

    markTemplate: CheckMark {
        id: mark
        y: -height / 2
        width: 44
        height: 44

        // A finished step is ticked; the open one is a filled number in a ring; the ones ahead are quiet numbers.
        readonly property bool isDone: isChecked && !isCurrent

        Rectangle {
            anchors.centerIn: parent
            visible: mark.isCurrent
            width: parent.width + 16
            height: width
            radius: width / 2
            color: Theme.alpha(Theme.accent, 0.35)
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: mark.isChecked ? Theme.accent : Theme.fill }
        Icon { anchors.centerIn: parent; visible: mark.isDone; name: "check"; size: 30 }
        SmallText {
            anchors.centerIn: parent
            visible: !mark.isDone
            text: mark.index + 1
            bold: true
            color: mark.isCurrent ? Theme.text : Theme.textSecondary
        }
    }

    Rectangle { y: -3; width: parent.width; height: 6; color: Theme.fill }
    ProgressBar { id: bar; y: -3; height: 6 }
    Item { id: marks; width: parent.width }
}
