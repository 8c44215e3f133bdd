import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveTypeSections {
    property alias recommendKey: recommended.textKey

    pickupView: pickup
    updateList: updated
    recommendList: recommended
    width: parent.width
    height: column.height

    Column {
        id: column

        width: parent.width
        bottomPadding: Theme.gapLarge
        spacing: Theme.gap

        ArchivePickupViewTemplate { id: pickup; visible: false }
        ArchiveTiles { id: updated; textKey: "ArchiveTypeUpdateLabel" }
        ArchiveTiles { id: recommended }
    }
}
