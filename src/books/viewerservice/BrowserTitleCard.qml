import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// One cell of a `QZ_GridCellSize`.
QZ_TitleView {
    required property size cell

    width: cell.width
    height: cell.height
    image: picture
    titleName: name

    Thumbnail { id: picture; width: parent.width; height: width / 1.6; fillMode: Picture.Fit; icon: "import_contacts" }
    CaptionText { id: name; y: picture.height + 12; width: parent.width; color: Theme.text; bold: true; maxLines: 1 }
    PressWash { radius: Theme.radiusSmall }
}
