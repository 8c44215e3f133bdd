import QtQuick
import Korvel.Platform
import Korvel.Articles

CommentPostedView {
    id: view

    readonly property real entrance: motion.current === "wait" ? Math.min(1, motion.progress * 4) : 1

    animator: motion
    anchors.fill: parent
    opacity: motion.current === "out" ? 1 - motion.value : entrance

    Animator {
        id: motion

        AnimatorState { name: "wait"; duration: 900 }
        AnimatorState { name: "out"; duration: 250 }
    }
    Scrim { color: Theme.alpha(Theme.ink, 0.88) }
    Stack {
        anchors.centerIn: parent
        spacing: Theme.gapLarge

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 176
            height: width
            radius: width / 2
            color: Theme.accent
            scale: 0.6 + 0.4 * view.entrance

            Icon {
                anchors.centerIn: parent
                name: "check"
                size: 112
            }
        }
        TitleText {
            textKey: "ArticleCommentPosted"
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
