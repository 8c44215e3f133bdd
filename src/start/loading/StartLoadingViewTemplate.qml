import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartLoadingView {
    id: root
    startApllication: start
    animator: finish
    fadeImage: fade

    Animator {
        id: finish
        AnimatorState { name: "Finish"; duration: 350 }
    }
    // The layer ends above the footer's room, which is empty here.
    Item {
        width: parent.width
        height: Math.max(root.height, root.Window.height * root.width / root.Window.width)

        DawnBackdrop {}
        AppLogo { y: parent.height * 0.5 - 440 }
        Stack {
            y: parent.height * 0.5 - 150
            padding: Theme.gapLarge

            DisplayText {
                fontSize: 42
                textKey: finish.value > 0 ? "StartLoadingReady" : "StartLoadingTitle"
                horizontalAlignment: Text.AlignHCenter
            }
            BodyText { textKey: "StartLoadingLead"; color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
        }
        ProgressBar {
            anchors.centerIn: start
            width: 420
            opacity: 1 - finish.value
            value: root.progress

            Rectangle { z: -1; anchors.fill: parent; radius: height / 2; color: Theme.outline }
        }
        PrimaryButton {
            id: start
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 120 }
            width: 520
            visible: opacity > 0
            opacity: finish.value
            scale: 0.9 + 0.1 * finish.value
            textKey: "StartLoadingStartButton"
            trailingIcon: "arrow_forward"
        }
        Scrim { id: fade; visible: false; color: Theme.ground }
    }
}
