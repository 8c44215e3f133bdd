import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveView {
    frame: page
    reloadObject: reload
    pickupListParent: panels
    pickupBaseView: ArchivePickupViewTemplate {}

    ArchiveFrame {
        id: page

        ReloadSpinner { id: reload; column: column }
        Column {
            id: column

            width: parent.width

            Column { id: panels; width: parent.width; spacing: 6 }
        }
    }
}
