import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

// The figure stands on one side, and the texts on the other.
ArchivePickupView {
    id: panel

    readonly property bool textsLeft: side === Qt.AlignRight

    pickupTarget: figure
    pickupTargetBG: backdrop
    infoButton: area
    name: entryName
    title: seriesName
    badge: mark
    width: parent.width
    height: 400
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.panel
    }
    Picture {
        id: backdrop

        anchors.fill: parent
        fillMode: Picture.Crop
        opacity: 0.55
        transform: Scale { origin.x: panel.width / 2; xScale: panel.side === Qt.AlignLeft ? -1 : 1 }
    }
    Picture {
        id: figure

        x: panel.side === Qt.AlignLeft ? panel.pickupImageCharaSpacing
         : panel.side === Qt.AlignRight ? panel.width - width - panel.pickupImageBaseSpacing : (panel.width - width) / 2
        y: Theme.gapSmall
        width: height * aspect
        height: panel.side === Qt.AlignHCenter ? 260 : panel.height - y
    }
    Shade { height: 190 }
    Badge {
        id: mark

        x: panel.textsLeft ? Theme.margin : panel.width - width - Theme.margin
        y: Theme.gap
        textKey: "ArchivePickupBadge"
    }
    Stack {
        id: texts

        readonly property int alignment: panel.textsLeft ? Text.AlignLeft : Text.AlignRight

        x: panel.textsLeft ? Theme.margin : panel.width - width - Theme.margin
        anchors { bottom: parent.bottom; bottomMargin: Theme.gap }
        width: 430
        spacing: 0

        TitleText { id: entryName; fontSize: 38; maxLines: 2; horizontalAlignment: texts.alignment }
        CaptionText { id: seriesName; maxLines: 1; horizontalAlignment: texts.alignment }
    }
    DefaultButton {
        id: area

        anchors.fill: parent

        PressWash {}
    }
}
