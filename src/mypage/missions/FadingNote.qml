import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// A block that opens on "FadeIn" and folds away on "FadeOut".
Item {
    default property alias contents: column.data
    readonly property alias animator: fade

    width: parent.childWidth
    height: column.height * fade.value
    opacity: fade.value
    clip: true

    data: [
        Animator {
            id: fade

            AnimatorState { name: "FadeIn"; fromCurrent: true; to: 1; duration: 300 }
            AnimatorState { name: "FadeOut"; fromCurrent: true; to: 0; duration: 300 }
        },
        Stack {
            id: column
            visible: fade.value > 0
            padding: Theme.margin
            topPadding: Theme.gap
            bottomPadding: 0
            spacing: 0
        }
    ]
}
