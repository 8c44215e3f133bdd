import QtQuick
import Korvel.Platform
import Korvel.Home

DateNewMovieGroupView {
    dateNewMovieBlockViewBase: DateNewMovieBlockViewTemplate {}
    blockGroupTransform: blocks
    moreButton: more
    width: parent?.childWidth ?? parent?.width
    height: blocks.y + blocks.height + more.height

    Rectangle {
        anchors.fill: parent
        color: Theme.alpha(Theme.selected, 0.45)
    }
    IconText {
        x: Theme.margin
        y: 16
        icon: "ondemand_video"
        textKey: "HomeNewMovies"
        color: Theme.text
        iconColor: Theme.accentText
        label.bold: true
    }
    Stack {
        id: blocks
        y: FeedMetrics.movieTextHeight
        spacing: 0
    }
    TextButton {
        id: more
        anchors.bottom: parent.bottom
        width: parent.width
        height: FeedMetrics.moreGroupHeight
        radius: 0
        textKey: "HomeNewMoviesMore"
        trailingIcon: "chevron_right"
    }
}
