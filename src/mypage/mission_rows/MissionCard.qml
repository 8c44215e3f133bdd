import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// The face of a mission row: a reward's picture, the title over the points, and the get button over any children.
Panel {
    id: card

    required property MypageBaseMissionView row
    default property alias actions: side.data
    property alias leading: head.data
    property alias marks: pointLine.data
    readonly property alias title: name
    readonly property alias point: points
    readonly property alias pointIcon: coin
    readonly property alias getButton: get
    readonly property alias mask: veil
    readonly property alias receivedText: received

    width: parent.width
    height: Math.max(texts.height, side.height, head.height) + 2 * Theme.gap
    color: row.bgColor
    opacity: entrance.value

    data: [
        RowEntrance { id: entrance },
        Row {
            id: head
            x: Theme.gap
            anchors.verticalCenter: parent.verticalCenter
        },
        Stack {
            id: texts
            x: head.x + (head.width > 0 ? head.width + 20 : 0)
            width: side.x - x - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            BodyText { id: name; fontSize: 26; bold: true; maxLines: 3 }
            Row {
                id: pointLine
                spacing: Theme.gapTiny

                Icon { id: coin; anchors.verticalCenter: parent.verticalCenter; name: "stars"; size: 30; color: Theme.warning }
                Label { id: points; markup: true; fontSize: Theme.fontCaption; bold: true; color: Theme.textSecondary }
            }
        },
        Stack {
            id: side
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: 156
            spacing: 4
            opacity: veil.visible ? 0 : 1

            PillButton { id: get; compact: true; color: card.row.tagColor; textColor: card.row.textColor }
        },
        Rectangle {
            id: veil
            anchors.fill: parent
            radius: card.radius
            color: Theme.alpha(Theme.panel, 0.66)
        },
        Label {
            id: received
            anchors.centerIn: side
            fontSize: Theme.fontCaption
            bold: true
            color: Theme.success
        }
    ]
}
