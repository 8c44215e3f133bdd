import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveOtherView {
    frame: page
    sections: body

    ArchiveFrame {
        id: page

        ArchiveSections { id: body; recommendKey: "ArchiveTypeRecommendOtherLabel" }
    }
}
