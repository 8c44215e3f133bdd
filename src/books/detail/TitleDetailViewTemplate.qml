import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

TitleDetailView {
    id: view

    image: cover
    bookTitle: name
    author: authorLine
    updateInfo: update.label
    favoriteToggle: favorite
    readButton: read
    descriptionTitle: description
    descriptionParentRect: window
    fold: folding
    seeMoreButton: more
    seeMoreBtnLabel: more.label
    chapterList: chapters
    chaptersView: ChapterBlockViewTemplate {}
    noChapters: empty

    FoldAnimator { id: folding }
    DialogPage {
        hasHeader: false

        ScrollStack {
            padding: 0
            spacing: 0

            Thumbnail { id: cover; height: width / 1.6; radius: 0; icon: "import_contacts" }
            Stack {
                padding: Theme.margin
                bottomPadding: Theme.gapTiny

                Stack {
                    spacing: 4

                    TitleText { id: name }
                    CaptionText { id: authorLine }
                    IconText { id: update; visible: text !== ""; icon: "update"; color: Theme.accentText }
                }
                EvenRow {
                    topPadding: Theme.gapTiny
                    bottomPadding: Theme.gapTiny

                    Toggle {
                        id: favorite
                        width: parent.childWidth
                        height: Theme.controlHeight

                        MarkFace { isOn: favorite.isOn }
                    }
                    PrimaryButton { id: read; icon: "import_contacts"; textKey: "BookReadFirstButton" }
                }
                Item {
                    id: window
                    width: parent.childWidth
                    clip: true

                    BodyText { id: description; width: parent.width; color: Theme.textSecondary }
                }
                TextButton { id: more; trailingIcon: view.isOpen ? "remove" : "add" }
            }
            SectionHeading { inset: Theme.margin; textKey: "BookChapterList" }
            Stack { id: chapters; spacing: 0 }
            EmptyState { id: empty; topPadding: Theme.gap; icon: "schedule"; textKey: "BookNoChapters" }
        }
    }
}
