import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageGroupMissionView {
    width: parent?.childWidth ?? parent?.width
    height: 172
    opacity: entrance.value
    title: name
    point: state
    changeImage: banner
    infoButton: button
    progressBar: bar
    badge: waiting
    badgeCount: waiting.label

    RowEntrance { id: entrance }
    DefaultButton {
        id: button
        anchors.fill: parent

        Panel { anchors.fill: parent }
        PressWash { radius: Theme.radius }
        Thumbnail { id: banner; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter; width: 220 }
        CountBadge { id: waiting; x: banner.x + banner.width - width + 10; y: banner.y - 12 }
        Stack {
            anchors { left: banner.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            width: chevron.x - x - Theme.gapTiny
            spacing: 10

            BodyText { id: name; bold: true; shrinkToFit: true }
            ProgressBar { id: bar; tone: normalizedValue < 1 ? Theme.accent : Theme.success }
            CaptionText { id: state }
        }
        Icon {
            id: chevron
            anchors { right: parent.right; rightMargin: Theme.gapTiny; verticalCenter: parent.verticalCenter }
            name: "chevron_right"
            color: Theme.textMuted
        }
    }
}
