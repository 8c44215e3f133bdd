import QtQuick
import Korvel.Platform

// Turns for as long as it is visible.
Item {
    id: spinner

    property int size: 64
    property color color: Theme.text

    implicitWidth: size
    implicitHeight: size

    Animator {
        id: turn
        defaultState: "Play"

        AnimatorState { name: "Play"; duration: 900; ease: Ease.Linear; loop: true }
    }
    Repeater {
        model: 10

        Rectangle {
            required property int index

            x: (spinner.width - width) / 2
            width: spinner.size * 0.09
            height: spinner.size * 0.27
            radius: width / 2
            antialiasing: true
            color: spinner.color
            opacity: 1 - 0.85 * ((turn.value - index / 10 + 1) % 1)
            transform: Rotation { origin.x: width / 2; origin.y: spinner.height / 2; angle: index * 36 }
        }
    }
}
