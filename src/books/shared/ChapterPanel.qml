import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// A dialog about one chapter: its picture and names, and below them the children.
DialogPanel {
    readonly property alias picture: thumbnail
    readonly property alias numberLabel: number
    readonly property alias nameLabel: name

    spacing: Theme.gapSmall

    Thumbnail { id: thumbnail; radius: Theme.radius; icon: "import_contacts" }
    Stack {
        spacing: 0
        topPadding: Theme.gapTiny
        bottomPadding: Theme.gapTiny

        CaptionText { id: number; horizontalAlignment: Text.AlignHCenter }
        TitleText { id: name; maxLines: 2; horizontalAlignment: Text.AlignHCenter }
    }
}
