import QtQuick
import Korvel.Platform

// The app's one stand-in for a picture that has not arrived, or never will: its mark on a tinted ground, or an icon on
// that ground where the mark would not read. It fills its parent `Picture`, beneath it, and shows while that has no
// image.
Rectangle {
    id: standIn

    // The default shows the mark at any size; any other icon stands in for a small or round picture.
    property alias icon: glyph.name
    readonly property bool showsMark: glyph.name === "image" || (width >= 240 && radius * 2 < height)
    // Something that the picture holds stands at its middle, such as a play disc or a label over it: the mark keeps to
    // a corner, clear of it. What takes the whole picture, such as its tap area, stands nowhere in particular.
    readonly property bool markAside: {
        if (!parent)
            return false
        const middle = Qt.point(parent.width / 2, parent.height / 2)
        const items = parent.children
        for (let index = 0; index < items.length; ++index) {
            const item = items[index]
            if (item === standIn || !item.visible || item.opacity === 0)
                continue
            if (item.width >= parent.width && item.height >= parent.height)
                continue
            if (middle.x >= item.x && middle.x <= item.x + item.width && middle.y >= item.y
                    && middle.y <= item.y + item.height)
                return true
        }
        return false
    }

    z: -1
    anchors.fill: parent
    visible: !parent.hasImage
    radius: parent.radius
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.selected }
        GradientStop { position: 1; color: Qt.darker(Theme.selected, 1.35) }
    }

    Picture {
        objectName: "standInMark"
        readonly property real margin: Math.round(standIn.height * 0.08)

        x: standIn.markAside ? standIn.width - width - margin : (standIn.width - width) / 2
        y: standIn.markAside ? standIn.height - height - margin : (standIn.height - height) / 2
        visible: standIn.showsMark
        width: Math.min(standIn.width, standIn.height * 2.5) * (standIn.markAside ? 0.3 : 0.64)
        height: width * 380 / 1200
        fillMode: Picture.Fit
        // A fixed source: a picture decodes its art once it shows and keeps it, so that stand-ins coming into a fling
        // share one decoded mark and do not decode it again each time.
        source: "start/logo_mark.png"
        opacity: 0.8
    }
    Icon {
        id: glyph
        anchors.centerIn: parent
        visible: !standIn.showsMark
        name: "image"
        size: Math.min(96, standIn.width * 0.6, standIn.height * (standIn.radius * 2 < standIn.height ? 0.4 : 0.6))
        color: Theme.alpha(Theme.accentText, 0.7)
    }
}
