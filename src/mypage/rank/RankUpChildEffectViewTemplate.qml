import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

RankUpChildEffectView {
    // The old badge shrinks away, and the new one bursts out of it.
    readonly property real leaving: timeline.current === "Hold" ? 0 : timeline.current === "Leave" ? timeline.value : 1
    readonly property real arriving: timeline.current === "Arrive" ? timeline.value : 0

    id: effect
    anchors.fill: parent
    badgeBefore: before
    badgeAfter: after

    Animator {
        id: timeline
        defaultState: "Hold"

        AnimatorState { name: "Hold"; duration: 600; next: "Leave" }
        AnimatorState { name: "Leave"; duration: 350; ease: Ease.InCubic; next: "Arrive" }
        AnimatorState { name: "Arrive"; duration: 900; ease: Ease.OutQuart }
    }
    Item {
        anchors.centerIn: parent
        rotation: 45 * effect.arriving
        scale: effect.arriving

        Repeater {
            model: 24

            Item {
                required property int index

                rotation: 15 * index

                Rectangle {
                    x: -width / 2
                    y: 196
                    width: 8
                    height: parent.index % 2 ? 36 : 76
                    radius: 3
                    antialiasing: true
                    color: Theme.alpha(after.badgeColor, parent.index % 2 ? 0.4 : 0.8)
                }
            }
        }
    }
    Rectangle {
        anchors.centerIn: parent
        visible: effect.arriving > 0
        width: 900 * effect.arriving
        height: width
        radius: width / 2
        opacity: 1 - effect.arriving
    }
    RankMedal { id: before; anchors.centerIn: parent; scale: 0.8 * (1 - effect.leaving) }
    RankMedal { id: after; anchors.centerIn: parent; scale: effect.arriving }
}
