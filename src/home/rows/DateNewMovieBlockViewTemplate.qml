import QtQuick
import Korvel.Platform
import Korvel.Home

DateNewMovieBlockView {
    id: row

    button: area
    thumbnailImage: picture
    titleText: title
    channelText: channel
    dateText: date
    width: parent?.childWidth ?? parent?.width
    height: FeedMetrics.movieBlockHeight

    RowButton { id: area }
    Thumbnail {
        id: picture
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 320
        radius: 14

        Rectangle {
            anchors.centerIn: parent
            width: 68
            height: 68
            radius: 34
            antialiasing: true
            color: Theme.scrim

            Icon { anchors.centerIn: parent; name: "play_arrow" }
        }
    }
    HeadingText {
        id: title
        anchors { left: picture.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.margin }
        y: picture.y - 6
        fontSize: 25
        lineHeight: 0.95
        maxLines: 3
        color: row.browsed ? Theme.textMuted : Theme.text
    }
    Stack {
        x: title.x
        width: title.width
        anchors { bottom: picture.bottom; bottomMargin: -6 }
        spacing: 0

        SmallText { id: channel; maxLines: 2; lineHeight: 0.9; color: Theme.textSecondary }
        SmallText { id: date; maxLines: 1 }
    }
}
