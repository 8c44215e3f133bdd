import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveDetailImageScaleView {
    id: viewer

    property real barScale: 1

    mainImage: current
    prevImage: previous
    nextImage: following
    uiPanel: notices
    backButton: back
    animator: motion
    uiAnimator: noticeMotion
    pinchIconAnimator: hintMotion
    anchors.fill: parent
    clip: true
    opacity: motion.value

    OpenCloseAnimator { id: motion; defaultState: "" }
    Animator {
        id: noticeMotion

        AnimatorState { name: "UiOpen"; duration: 150 }
        AnimatorState { name: "UiClose"; duration: 150; fromCurrent: true; to: 0 }
    }
    Animator {
        id: hintMotion

        AnimatorState { name: "Appear" }
        AnimatorState { name: "Disappear"; from: 1; to: 0 }
    }
    Rectangle { anchors.fill: parent; color: Theme.ink }
    Picture { id: previous }
    Picture { id: following }
    Picture { id: current; scale: viewer.currentScale }
    IconText {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 140 }
        visible: opacity > 0
        opacity: hintMotion.value
        icon: "zoom_out_map"
        color: Theme.textSecondary
        textKey: "ArchivePinchHint"
    }
    Rectangle {
        id: notices

        width: parent.width
        height: lines.height
        opacity: noticeMotion.value
        color: Theme.alpha(Theme.bar, 0.9)

        Stack {
            id: lines

            padding: Theme.gap
            spacing: 4

            CaptionText { textKey: "ArchiveDontCopy"; horizontalAlignment: Text.AlignHCenter }
            SmallText { textKey: "ArchiveCopyRightText"; horizontalAlignment: Text.AlignHCenter }
        }
    }
    PageDots {
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: back.verticalCenter }
        count: viewer.pageCount
        current: viewer.pageNo
    }
    IconButton {
        id: back

        anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gap }
        size: Theme.controlHeight * viewer.barScale
        icon: "arrow_back"
        color: Theme.fill
    }
}
