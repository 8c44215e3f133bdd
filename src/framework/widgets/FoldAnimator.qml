import QtQuick
import Korvel.Platform
import Korvel.Shell

// Goes to 1 on the trigger "Expand" and back to 0 on "Collapse".
NormalizeAnimator {
    normalizedValue: fold.value

    Animator {
        id: fold

        AnimatorState { name: "Expand"; duration: 250; fromCurrent: true; to: 1 }
        AnimatorState { name: "Collapse"; duration: 250; fromCurrent: true; to: 0 }
    }
}
