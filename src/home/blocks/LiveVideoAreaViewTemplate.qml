import QtQuick
import Korvel.Platform
import Korvel.Home

LiveVideoAreaView {
    liveGroup: rows
    rowTemplate: LiveVideoItemAreaViewTemplate {}

    BlockHeading { id: heading; textKey: "HomeLiveTitle" }
    Stack {
        id: rows
        y: heading.height
        spacing: 0
    }
}
