import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// One cell of a `QZ_GridCellSize`. A cell that no title fills is an empty well, not a title whose cover is missing.
QZ_TitleView {
    id: card

    required property size cell

    width: cell.width
    height: cell.height
    image: picture
    titleName: name

    Thumbnail {
        id: picture
        width: parent.width
        height: width / 1.6
        visible: card.holdsTitle
        fillMode: Picture.Fit
        icon: "import_contacts"
    }
    EmptyCell { width: picture.width; height: picture.height; radius: picture.radius; visible: !card.holdsTitle }
    CaptionText { id: name; y: picture.height + 12; width: parent.width; color: Theme.text; bold: true; maxLines: 1 }
    PressWash { radius: Theme.radiusSmall; visible: card.holdsTitle }
}
