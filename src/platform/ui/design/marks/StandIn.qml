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
    // The boxes, in the stand-in's frame, of what would hide the mark: a label, a disc or a stamp that the picture holds
    // or that its card lays over it. What lets the picture show through does not hide it: a piece that says so
    // (`seeThrough`, as a shade or a scrim does), what has faded out, and a text with nothing to say. What takes the
    // whole picture, such as its tap area, stands nowhere in particular, and what lies beneath the picture is hidden by
    // it.
    readonly property var hiders: {
        const picture = parent
        const found = []
        if (!picture)
            return found
        // Adds `item`, in a frame where the picture lies at `left`, `top`, when it would hide the mark.
        const consider = (item, left, top) => {
            if (item === standIn || !item.visible || item.opacity < 0.5 || item.seeThrough === true
                    || item.text === "" || item.width <= 0 || item.height <= 0)
                return
            if (item.x <= left && item.y <= top && item.x + item.width >= left + picture.width
                    && item.y + item.height >= top + picture.height)
                return
            found.push(Qt.rect(item.x - left, item.y - top, item.width, item.height))
        }
        const held = picture.children
        for (let index = 0; index < held.length; ++index) {
            if (held[index].z >= 0)
                consider(held[index], 0, 0)
        }
        const card = picture.parent
        if (!card)
            return found
        const laid = card.children
        let isAbove = false
        for (let index = 0; index < laid.length; ++index) {
            const item = laid[index]
            if (item === picture)
                isAbove = true
            else if (item.z > picture.z || (isAbove && item.z === picture.z))
                consider(item, picture.x, picture.y)
        }
        return found
    }
    // Something that would hide the mark stands at the picture's middle: the mark keeps to the first corner clear of
    // all that would hide it, or is left out when none is; the icon, which has no corner to go to, is left out.
    readonly property bool markAside: !isClear(Qt.rect(width / 2, height / 2, 0, 0))
    readonly property var asideBox: {
        if (!markAside || !showsMark)
            return null
        for (let corner = 0; corner < 4; ++corner) {
            if (isClear(markBox(corner)))
                return markBox(corner)
        }
        return null
    }

    // Whether nothing that would hide the mark overlaps `box`, or holds it when it is a point.
    function isClear(box) {
        return !hiders.some(item => item.x <= box.x + box.width && box.x <= item.x + item.width
                            && item.y <= box.y + box.height && box.y <= item.y + item.height)
    }
    // The mark's box at the middle (`corner` -1), or aside in a corner: 0 bottom right, 1 bottom left, 2 top right,
    // 3 top left.
    function markBox(corner) {
        const aside = corner >= 0
        const markWidth = Math.min(width, height * 2.5) * (aside ? 0.3 : 0.64)
        const markHeight = markWidth * 380 / 1200
        const margin = Math.round(height * 0.08)
        if (!aside)
            return Qt.rect((width - markWidth) / 2, (height - markHeight) / 2, markWidth, markHeight)
        return Qt.rect(corner % 2 === 0 ? width - markWidth - margin : margin,
                       corner < 2 ? height - markHeight - margin : margin, markWidth, markHeight)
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
        readonly property rect box: standIn.asideBox ?? standIn.markBox(-1)

        x: box.x
        y: box.y
        visible: standIn.showsMark && (!standIn.markAside || standIn.asideBox !== null)
        width: box.width
        height: box.height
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
