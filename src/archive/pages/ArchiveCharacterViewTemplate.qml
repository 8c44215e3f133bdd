import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveCharacterView {
    frame: page
    sections: body

    ArchiveFrame {
        id: page

        ArchiveSections { id: body; recommendKey: "ArchiveTypeRecommendCharacterLabel" }
    }
}
