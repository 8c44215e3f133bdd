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
    // Something stands at the picture's middle, such as a play disc or a label that the picture holds, or a stamp that
    // its card lays over it: the stand-in keeps clear of it, its mark in a corner and its icon, which has no corner to
    // go to, left out. What takes the whole picture, such as its tap area, stands nowhere in particular, and what lies
    // beneath the picture is hidden by it.
    readonly property bool markAside: {
        const picture = parent
        if (!picture)
            return false
        // Whether `item`, in a frame where the picture lies at `left`, `top`, stands at its middle.
        const standsAtMiddle = (item, left, top) => {
            if (item === standIn || !item.visible || item.opacity === 0)
                return false
            if (item.x <= left && item.y <= top && item.x + item.width >= left + picture.width
                    && item.y + item.height >= top + picture.height)
                return false
            const middleX = left + picture.width / 2
            const middleY = top + picture.height / 2
            return middleX >= item.x && middleX <= item.x + item.width && middleY >= item.y
                    && middleY <= item.y + item.height
        }
        const held = picture.children
        for (let index = 0; index < held.length; ++index) {
            if (held[index].z >= 0 && standsAtMiddle(held[index], 0, 0))
                return true
        }
        const card = picture.parent
        if (!card)
            return false
        const laid = card.children
        let isAbove = false
        for (let index = 0; index < laid.length; ++index) {
            const item = laid[index]
            if (item === picture) {
                isAbove = true
                continue
            }
            if ((item.z > picture.z || (isAbove && item.z === picture.z)) && standsAtMiddle(item, picture.x, picture.y))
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
        objectName: "standInIcon"
        anchors.centerIn: parent
        visible: !standIn.showsMark && !standIn.markAside
        name: "image"
        size: Math.min(96, standIn.width * 0.6, standIn.height * (standIn.radius * 2 < standIn.height ? 0.4 : 0.6))
        color: Theme.alpha(Theme.accentText, 0.7)
    }
}
