import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// The app's own key visual: sunrise over a planet.
Picture {
    anchors.fill: parent
    source: "start/dawn.jpg"
    fillMode: Picture.Crop
}
