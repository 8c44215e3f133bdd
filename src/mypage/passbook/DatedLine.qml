import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// A line of a log: its title over its date, and its children at the right.
Item {
    default property alias trailing: tail.data
    readonly property alias title: heading
    readonly property alias date: moment

    width: parent.width
    height: texts.height + 2 * texts.y
    data: [
        Stack {
            id: texts
            x: Theme.gapTiny
            y: 20
            width: tail.x - x - Theme.gap
            spacing: 0

            BodyText { id: heading; maxLines: 2 }
            CaptionText { id: moment; color: Theme.textMuted }
        },
        Row {
            id: tail
            anchors { right: parent.right; rightMargin: Theme.gapTiny; verticalCenter: parent.verticalCenter }
            spacing: Theme.gap
        },
        Divider { anchors.bottom: parent.bottom }
    ]
}
