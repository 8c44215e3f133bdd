import QtQuick
import Korvel.Platform

// A dialog's coming and going: `value` is 0 when closed and 1 when open.
Animator {
    defaultState: "Open"

    AnimatorState { name: "Open"; duration: Theme.normal }
    AnimatorState { name: "Close"; duration: 150; fromCurrent: true; to: 0; ease: Ease.InQuad }
}
