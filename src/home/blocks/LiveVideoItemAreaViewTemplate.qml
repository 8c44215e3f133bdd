import QtQuick
import Korvel.Platform
import Korvel.Home

LiveVideoItemAreaView {
    id: row

    button: area
    rawImageThumbnail: picture
    textMovieLength: length.label
    textMovieTitle: title
    textChannelName: channel
    textDate: time
    statusText: status.label
    width: parent?.childWidth ?? parent?.width
    height: FeedMetrics.liveItemHeight

    RowButton { id: area }
    Thumbnail {
        id: picture
        x: Theme.margin
        anchors.verticalCenter: parent.verticalCenter
        width: 256
        radius: 14
        icon: "live_tv"

        Badge {
            id: status
            x: Theme.gapTiny
            y: Theme.gapTiny
            height: 32
            tone: row.standby ? Theme.selected : Theme.danger
        }
        Badge {
            id: length
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapTiny }
            height: 30
            tone: Theme.scrim
        }
    }
    HeadingText {
        id: title
        anchors { left: picture.right; right: parent.right; leftMargin: Theme.gap; rightMargin: Theme.margin }
        y: picture.y - 6
        fontSize: 27
        maxLines: 2
    }
    Stack {
        x: title.x
        width: title.width
        anchors { bottom: picture.bottom; bottomMargin: -4 }
        spacing: 0

        SmallText { id: channel; maxLines: 1; color: Theme.textSecondary }
        SmallText { id: time; maxLines: 1 }
    }
}
