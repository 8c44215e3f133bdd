import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveDetailImageStrip {
    id: strip

    // Pictures keep their size up to the design's width, and grow beyond it.
    readonly property real ratio: Math.max(1, width / 750)

    snapScrollView: pager
    detailImageParent: pages
    dynamicBackground: backdrop
    imageView: ArchiveDetailImageView {
        id: page

        image: picture
        imageButton: area
        width: strip.width
        height: strip.height
        clip: true

        Picture {
            id: picture

            x: page.side === Qt.AlignLeft ? page.pickupImageBaseSpacing
             : page.side === Qt.AlignRight ? page.width - width - page.pickupImageBaseSpacing : (page.width - width) / 2
            y: (page.height - height) / (page.side === Qt.AlignHCenter ? 2 : 1)
            width: implicitWidth * strip.ratio
            height: implicitHeight * strip.ratio
        }
        DefaultButton { id: area; anchors.fill: parent }
    }
    width: parent.width
    height: 660 * ratio

    Rectangle { anchors.fill: parent; color: Theme.bar }
    ArchiveDetailDynamicBackground {
        id: backdrop

        monoImage: mono
        colorImage: colored
        anchors.fill: parent

        Picture { id: mono; anchors.fill: parent; fillMode: Picture.Crop; opacity: 0.6 }
        Picture { id: colored; anchors.fill: parent; fillMode: Picture.Crop }
    }
    BaseSnapScrollView {
        id: pager

        anchors.fill: parent

        Row { id: pages }
    }
    Rectangle {
        x: strip.side === Qt.AlignRight ? 20 : parent.width - width - 20
        anchors { bottom: parent.bottom; bottomMargin: 12 }
        width: caption.width + Theme.gapSmall
        height: 32
        radius: 6
        color: Theme.alpha(Theme.ink, 0.6)

        SmallText { id: caption; anchors.centerIn: parent; fontSize: 18; color: Theme.textSecondary; textKey: "ArchiveContractionText" }
    }
}
