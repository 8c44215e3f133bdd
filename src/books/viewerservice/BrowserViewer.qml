import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

MangaViewerController {
    anchors.fill: parent
    headerText: heading.label
    pages: area
    lastPage: last

    ComicPageArea {
        id: area
        slider: seek

        LastPageView {
            id: last
            anchors.fill: parent
            likeButton: like
            favoriteButton: favorite
            commentButton: comments
            nextChapterButton: next

            ClosingStack {
                EvenRow {
                    QZ_LikeButton {
                        id: like
                        width: parent.childWidth
                        height: Theme.controlHeight

                        MarkFace { isOn: like.isOn; isLike: true }
                    }
                    QZ_FavoriteButton {
                        id: favorite
                        width: parent.childWidth
                        height: Theme.controlHeight

                        MarkFace { isOn: favorite.isOn }
                    }
                }
                EvenRow {
                    SecondaryButton { id: comments; icon: "chat_bubble_outline"; textKey: "BookCommentViewTitle" }
                    SecondaryButton { icon: "share"; textKey: "BookViewerFooterShareLable" }
                }
                OutlineButton { icon: "assignment"; textKey: "BookQuestionnaireButton" }
                PrimaryButton { id: next; icon: "chevron_left"; textKey: "BookReadNextButton" }
            }
        }
    }
    ViewerBar {
        visible: area.enableHeader

        HeaderBar { id: heading; color: "transparent"; leading: BrowserBackButton {} }
    }
    ViewerBar {
        anchors.bottom: parent.bottom
        visible: area.enableHeader
        padding: Theme.gap

        SliderBar { id: seek; wholeNumbers: true; reversed: true }
    }
}
