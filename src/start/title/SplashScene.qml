import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// A scene that comes in, rests and goes. Bind its look to `shown`, which runs from 0 to 1.
StartSplashChildView {
    id: scene

    property real inMs: 450
    property real restMs: 400
    readonly property real shown: {
        if (motion.current === "Out") return motion.flags["Exist Next"] ? 1 - motion.value : 1
        if (motion.current === "Skip In") return motion.flags["Need Fade In"] ? motion.value : 1
        return motion.current === "Rest" ? 1 : motion.value
    }

    anchors.fill: parent
    visible: false
    animator: motion

    Animator {
        id: motion
        AnimatorState { name: "In"; duration: scene.inMs; ease: Ease.InOutSine; next: "Rest" }
        AnimatorState { name: "Skip In"; next: "Rest" }
        AnimatorState { name: "Rest"; duration: scene.restMs; next: "Out" }
        AnimatorState { name: "Out"; duration: 150; events: ({ "End": 1 }) }
    }
}
