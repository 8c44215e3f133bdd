import QtQuick
import Korvel.Platform
import Korvel.Shell

// An arrow that winds up as the list is pulled, and turns while it reloads.
ReloadObject {
    // The rows of the list.
    property Column column

    reloadTarget: column
    reloadObject: spinner
    reloadAnimator: turn
    targetPadding: column?.topPadding ?? 0
    targetSpacing: column?.spacing ?? 0

    Item {
        id: spinner
        width: parent.width
        height: 120
        visible: false

        Animator {
            id: turn

            AnimatorState { name: "Stop"; duration: 0; to: 0 }
            AnimatorState { name: "Play"; duration: 800; ease: Ease.Linear; loop: true }
        }
        Rectangle {
            anchors.centerIn: parent
            width: 76
            height: 76
            radius: 38
            antialiasing: true
            color: Theme.bar

            Icon {
                anchors.centerIn: parent
                name: "refresh"
                color: spinner.opacity < 1 ? Theme.textSecondary : Theme.accent
                rotation: 360 * (spinner.opacity + turn.value)
            }
        }
    }
}
