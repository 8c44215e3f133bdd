import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// The points so far, the points to the next rank, and the bar between the ranks.
Stack {
    readonly property alias now: points
    readonly property alias nextLabel: caption
    readonly property alias next: missing
    readonly property alias slider: bar

    spacing: Theme.gapTiny

    Item {
        width: parent.childWidth
        height: points.height

        CaptionText { id: name; anchors.verticalCenter: parent.verticalCenter; textKey: "NowEXPLabel" }
        HeadingText { id: points; x: name.width + Theme.gapSmall }
        Row {
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapTiny

            CaptionText { id: caption }
            CaptionText { id: missing; bold: true; color: Theme.accentText }
        }
    }
    ProgressBar { id: bar; maxValue: 100 }
}
