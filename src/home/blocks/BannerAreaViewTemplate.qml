import QtQuick
import Korvel.Platform
import Korvel.Home

BannerAreaView {
    id: cell

    readonly property size room: Qt.size(width - 2 * Theme.gapLarge, height - 20)

    button: area
    imageBanner: picture

    // A picture keeps its own size unless the cell is too small for it.
    Thumbnail {
        id: picture
        anchors.centerIn: parent
        width: hasImage ? Math.min(implicitWidth, cell.room.width, cell.room.height * aspect) : cell.room.width
        height: hasImage ? width / aspect : cell.room.height
        radius: 14
    }
    DefaultButton {
        id: area
        anchors.fill: picture

        PressWash { radius: picture.radius }
    }
}
