import QtQuick
import Korvel.Platform

// A cropped picture with round corners, and a quiet stand-in until its image arrives. 16:9 unless given a height.
Picture {
    id: picture

    property alias icon: glyph.name
    // The app's mark stands in, unless a small picture has an icon of its own.
    readonly property bool showsMark: glyph.name === "image" || (width >= 240 && radius * 2 < height)

    width: parent?.childWidth ?? 240
    height: width * 9 / 16
    fillMode: Picture.Crop
    radius: Theme.radiusSmall

    // The app's own stand-in: its mark on a tinted ground, or the given icon on that ground.
    Rectangle {
        z: -1
        anchors.fill: parent
        visible: !picture.hasImage
        radius: picture.radius
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.selected }
            GradientStop { position: 1; color: Qt.darker(Theme.selected, 1.35) }
        }

        Picture {
            anchors.centerIn: parent
            visible: picture.showsMark
            width: Math.min(picture.width * 0.64, picture.height * 1.6)
            height: width * 380 / 1200
            fillMode: Picture.Fit
            // A fixed source: a picture decodes its art once it shows and keeps it, so that thumbnails coming into
            // a fling share one decoded mark and do not decode it again each time.
            source: "start/logo_mark.png"
            opacity: 0.8
        }
        Icon {
            id: glyph
            anchors.centerIn: parent
            visible: !picture.showsMark
            name: "image"
            size: Math.min(96, picture.width * 0.6, picture.height * (picture.radius * 2 < picture.height ? 0.4 : 0.6))
            color: Theme.alpha(Theme.accentText, 0.7)
        }
    }
}
