import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

QZ_TitleDetailController {
    anchors.fill: parent
    headerTitle: header.label
    title: name
    author: authorLine
    description: synopsis
    copyright: rights
    info: update.label
    titleImage: cover
    favoriteButton: favorite
    chapterContainer: chapters
    chapterTemplate: QZ_ChapterView {
        width: parent.width
        height: line.height
        image: line.picture
        titleName: line.heading
        chapterName: line.caption
        likeCount: comments.label
        date: published
        sakiyomiLabel: early
        updateLabel: up

        PressWash {}
        TitleLine {
            id: line
            pictureWidth: 200

            Row {
                spacing: Theme.gapSmall

                SmallText { id: published; anchors.verticalCenter: parent.verticalCenter }
                IconText { id: comments; icon: "chat_bubble"; fontSize: Theme.fontSmall; color: Theme.textMuted }
            }
        }
        Row {
            anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: Theme.gap }
            spacing: Theme.gapTiny

            Badge { id: up; textKey: "BookBadgeUpdated"; tone: Theme.danger }
            Badge { id: early; textKey: "BookBadgeEarly"; tone: Theme.warning; soft: true }
        }
    }

    Scrim { color: Theme.ground }
    ScrollStack {
        anchors.topMargin: header.height
        padding: 0
        spacing: 0

        Thumbnail { id: cover; height: width / 1.6; radius: 0; icon: "import_contacts" }
        Stack {
            padding: Theme.margin
            bottomPadding: Theme.gapSmall

            Stack {
                spacing: 4

                TitleText { id: name }
                CaptionText { id: authorLine }
                IconText { id: update; visible: text !== ""; icon: "update"; color: Theme.accentText }
            }
            QZ_FavoriteButton {
                id: favorite
                width: parent.childWidth
                height: Theme.controlHeight
                visible: false

                MarkFace { isOn: favorite.isOn }
            }
            CaptionText { id: synopsis }
            SmallText { id: rights }
        }
        Stack { id: chapters; spacing: 0 }
    }
    HeaderBar { id: header; leading: BrowserBackButton {} }
}
