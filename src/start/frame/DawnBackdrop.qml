import QtQuick
import Korvel.Platform

// The app's own key visual: dawn over a planet. A shorter screen loses sky, so the planet stays behind its foot.
Item {
    anchors.fill: parent
    clip: true

    Picture {
        anchors.bottom: parent.bottom
        width: parent.width
        height: Math.max(parent.height, width / aspect)
        source: "start/dawn.jpg"
        fillMode: Picture.Crop
    }
}
