import QtQuick
import Korvel.Platform

// Tumi, the round little bird, hopping on the spot.
Item {
    id: mascot

    readonly property real lift: Math.sin(hop.value * Math.PI)
    readonly property color down: "#FFF6E3"

    component Blob: Rectangle {
        radius: Math.min(width, height) / 2
        antialiasing: true
    }

    implicitWidth: 160
    implicitHeight: 170

    Animator {
        id: hop
        defaultState: "Play"

        AnimatorState { name: "Play"; duration: 620; ease: Ease.Linear; loop: true }
    }
    Blob {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
        width: 96 - 30 * mascot.lift
        height: 12
        color: Theme.alpha(Theme.ink, 0.6)
    }
    Item {
        x: 20
        y: 46 - 26 * mascot.lift
        width: 120
        height: 118

        Blob { x: 34; y: 106; width: 22; height: 12; color: Theme.warning }
        Blob { x: 64; y: 106; width: 22; height: 12; color: Theme.warning }
        Blob { x: 50; y: -18; width: 12; height: 28; rotation: -22; color: Theme.accent }
        Blob { x: 62; y: -14; width: 11; height: 24; rotation: 28; color: Theme.accentText }
        Blob { x: 0; y: 52; width: 22; height: 44; transformOrigin: Item.Top; rotation: 18 + 50 * mascot.lift; color: Theme.accent }
        Blob { x: 98; y: 52; width: 22; height: 44; transformOrigin: Item.Top; rotation: -18 - 50 * mascot.lift; color: Theme.accent }
        Blob { x: 2; width: 116; height: 110; color: mascot.down }
        Blob { x: 33; y: 38; width: 12; height: 17; color: Theme.bar }
        Blob { x: 75; y: 38; width: 12; height: 17; color: Theme.bar }
        Blob { x: 38; y: 41; width: 4; height: 4; color: Theme.text }
        Blob { x: 80; y: 41; width: 4; height: 4; color: Theme.text }
        Blob { x: 17; y: 58; width: 20; height: 12; color: "#FFC2B8" }
        Blob { x: 83; y: 58; width: 20; height: 12; color: "#FFC2B8" }
        Rectangle { x: 53; y: 52; width: 14; height: 14; radius: 3; rotation: 45; antialiasing: true; color: Theme.warning }
    }
}
