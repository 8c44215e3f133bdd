import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInEffectDialogView {
    id: view

    readonly property real entrance: motion.current === "Start" ? motion.progress : 1

    // How far the part of the entrance between `from` and `to` has got, slowing down at its end.
    function phase(from, to) {
        return 1 - Math.pow(1 - Math.max(0, Math.min(1, (entrance - from) / (to - from))), 3)
    }

    animator: motion
    souvenirImage: souvenir.picture
    spotNameText: name
    shareButton: share.button
    closeButton: close
    opacity: motion.current === "End" ? 1 - motion.progress : phase(0, 0.15)

    Animator {
        id: motion

        AnimatorState { name: "Start"; duration: 1600 }
        AnimatorState { name: "End"; duration: 300 }
    }
    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.ink }
            GradientStop { position: 0.4; color: "#1B3260" }
            GradientStop { position: 1; color: Theme.ink }
        }
    }
    Stack {
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.round((parent.height - height) / 2)
        width: Theme.dialogWidth
        spacing: Theme.gapSmall

        DisplayText {
            textKey: "SouvenirCheckIn-Effect-Title"
            color: Theme.bonus
            horizontalAlignment: Text.AlignHCenter
            opacity: view.phase(0.1, 0.4)
        }
        Item {
            id: stage
            width: parent.width
            height: Math.min(640, Math.round(view.height) - 540)

            Repeater {
                model: 3

                Rectangle {
                    required property int index

                    anchors.centerIn: parent
                    width: stage.height * (0.96 - index * 0.1) * view.phase(0.1, 0.8 - index * 0.1)
                    height: width
                    radius: width / 2
                    color: Theme.alpha(Theme.accentText, 0.08)
                }
            }
            Repeater {
                model: 16

                Icon {
                    required property int index
                    readonly property real angle: index * Math.PI / 8 + view.phase(0.3, 1)
                    readonly property real reach: stage.height * (index % 2 ? 0.42 : 0.47) * view.phase(0.3, 0.9)

                    x: (stage.width - width) / 2 + reach * Math.cos(angle)
                    y: (stage.height - height) / 2 + reach * Math.sin(angle)
                    name: "star"
                    size: index % 2 ? 22 : 36
                    color: [Theme.bonus, Theme.text, "#FF8FB1", Theme.accentText][index % 4]
                    opacity: view.phase(0.3, 0.5)
                }
            }
            SouvenirFrame {
                id: souvenir
                anchors.centerIn: parent
                size: 2 * Math.round(stage.height * 0.28)
                earned: true
                scale: 1.15 * view.phase(0.15, 0.55) - 0.15 * view.phase(0.55, 0.8)
                rotation: -25 * (1 - view.phase(0.15, 0.6))
            }
        }
        Stack {
            opacity: view.phase(0.65, 1)

            TitleText { id: name; maxLines: 2; horizontalAlignment: Text.AlignHCenter }
            Gap { size: Theme.gapTiny }
            ShareResultBlock { id: share; marquee: view.marqueeShareButton }
            SecondaryButton { id: close; textKey: "CommonDialogButtonClose" }
        }
    }
}
