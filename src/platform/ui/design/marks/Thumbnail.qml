import QtQuick
import Korvel.Platform

// A cropped picture with round corners, and a quiet stand-in until its image arrives. 16:9 unless given a height.
Picture {
    id: picture

    property alias icon: glyph.name

    width: parent?.childWidth ?? 240
    height: width * 9 / 16
    fillMode: Picture.Crop
    radius: Theme.radiusSmall

    Rectangle {
        z: -1
        anchors.fill: parent
        visible: !picture.hasImage
        radius: picture.radius
        color: Theme.alpha(Theme.text, 0.07)

        Icon {
            id: glyph
            anchors.centerIn: parent
            name: "image"
            size: Math.min(96, picture.width * 0.6, picture.height * (picture.radius * 2 < picture.height ? 0.4 : 0.6))
            color: Theme.outline
        }
    }
}
