import QtQuick
import Korvel.Platform
import Korvel.Home
import Korvel.Legacy

HomeLiveMovieGroupView {
    blocks: rows
    blockTemplate: LiveVideoItemAreaViewTemplate {}
    width: parent?.width
    height: rows.y + rows.height

    BlockHeading { id: heading; textKey: "HomeLiveTitle" }
    Stack {
        id: rows
        y: heading.height
        spacing: 0
    }
}
