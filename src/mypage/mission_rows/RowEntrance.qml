import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// Takes `value` from 0 to 1 each time its row is shown.
Animator {
    defaultState: "Appear"
    restartWhenShown: true

    AnimatorState { name: "Appear"; duration: 250 }
}
