import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveSdView {
    frame: page
    sections: body

    ArchiveFrame {
        id: page

        ArchiveSections { id: body; recommendKey: "ArchiveTypeRecommendSdLabel" }
    }
}
