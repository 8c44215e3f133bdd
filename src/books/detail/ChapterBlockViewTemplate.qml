import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

ChapterBlockView {
    width: parent.width
    height: line.height
    image: line.picture
    titleName: line.heading
    chapterName: line.caption
    likeCount: likes.label
    date: published
    remainingPeriod: rental.label
    remainingTimeParent: rental
    upBadge: up
    isViewedImage: viewed
    readButton: button

    DefaultButton { id: button; anchors.fill: parent; PressWash {} }
    TitleLine {
        id: line
        pictureWidth: 200

        Row {
            spacing: Theme.gapSmall

            SmallText { id: published; anchors.verticalCenter: parent.verticalCenter }
            IconText { id: likes; icon: "favorite"; fontSize: Theme.fontSmall; color: Theme.textMuted }
        }
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: Theme.gap }
        spacing: Theme.gapTiny

        Badge { id: up; textKey: "BookBadgeUpdated"; tone: Theme.danger }
        Badge { id: rental; tone: Theme.success; soft: true }
        Badge { id: viewed; textKey: "BookBadgeViewed"; tone: Theme.textMuted; soft: true }
    }
}
