import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookComicViewerDialogView {
    pages: area
    lastPage: last
    header: head
    footerBar: foot
    title: heading.label
    pageNum: position
    nextChapterButton: next
    openCommentListButton: comment
    shareButton: share
    backKeyButton: close

    PageFrame {
        hasHeader: false

        ComicPageArea {
            id: area
            keepsPictures: true
            slider: seek

            BookComicViewerLastPageView {
                id: last
                anchors.fill: parent
                likeButton: like
                favoriteButton: favorite
                shareButton: lastShare
                commentButton: lastComment
                questionnaireButton: questionnaire
                nextChapterButton: lastNext

                ClosingStack {
                    EvenRow {
                        DefaultButton {
                            id: like
                            width: parent.childWidth
                            height: Theme.controlHeight

                            MarkFace { isOn: last.isLiked; isLike: true }
                        }
                        DefaultButton {
                            id: favorite
                            width: parent.childWidth
                            height: Theme.controlHeight

                            MarkFace { isOn: last.isFavorite }
                        }
                    }
                    EvenRow {
                        SecondaryButton { id: lastComment; icon: "edit"; textKey: "BookViewerFooterCommentListLabel" }
                        SecondaryButton { id: lastShare; icon: "share"; textKey: "BookViewerFooterShareLable" }
                    }
                    OutlineButton { id: questionnaire; icon: "assignment"; textKey: "BookQuestionnaireButton" }
                    PrimaryButton { id: lastNext; icon: "chevron_left"; textKey: "BookReadNextButton" }
                }
            }
        }
        ViewerBar {
            id: head
            visible: area.enableHeader

            HeaderBar { id: heading; color: "transparent"; leading: IconButton { id: close; icon: "close" } }
        }
        ViewerBar {
            id: foot
            anchors.bottom: parent.bottom
            visible: area.enableHeader
            padding: Theme.gap

            CaptionText { id: position; horizontalAlignment: Text.AlignHCenter }
            SliderBar { id: seek; wholeNumbers: true; reversed: true }
            EvenRow {
                TextButton { id: next; icon: "chevron_left"; textKey: "BookViewerFooterNextChapterLabel" }
                TextButton { id: comment; icon: "edit"; textKey: "BookViewerFooterCommentListLabel"; textColor: Theme.text }
                TextButton { id: share; icon: "share"; textKey: "BookViewerFooterShareLable"; textColor: Theme.text }
            }
        }
    }
}
