import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

QZ_TabController {
    anchors.fill: parent
    container: body
    tabs: [
        QZ_Tab {
            button: homeTab
            content: QZ_HomeController {
                anchors.fill: parent
                newChaptersContainer: newTitles
                newChapterTemplate: BrowserTitleRow {}
                recommendedTitles: [first, second, third, fourth]

                ScrollStack {
                    padding: 0
                    spacing: Theme.gapTiny

                    Gap { size: Theme.gapTiny }
                    SectionHeading { inset: Theme.margin; textKey: "BookRecommendationsBackup" }
                    BrowserGrid {
                        id: picks

                        BrowserTitleCard { id: first; cell: picks.cellSize }
                        BrowserTitleCard { id: second; cell: picks.cellSize }
                        BrowserTitleCard { id: third; cell: picks.cellSize }
                        BrowserTitleCard { id: fourth; cell: picks.cellSize }
                    }
                    SectionHeading { inset: Theme.margin; textKey: "BookNewTitles" }
                    Stack { id: newTitles; spacing: 0 }
                }
            }
        },
        QZ_Tab {
            button: historyTab
            content: QZ_HistoryController {
                anchors.fill: parent
                content: history.stack
                rowTemplate: BrowserTitleRow {}

                ScrollStack { id: history; padding: 0; spacing: 0 }
            }
        },
        QZ_Tab {
            button: bookmarkTab
            content: QZ_BookmarkController {
                anchors.fill: parent
                content: bookmarks.stack
                rowTemplate: BrowserTitleRow {}

                ScrollStack { id: bookmarks; padding: 0; spacing: 0 }
            }
        },
        QZ_Tab {
            button: allTab
            content: QZ_AllTitlesController {
                anchors.fill: parent
                content: all.grid
                rowTemplate: BrowserTitleCard { cell: all.cellSize }

                ScrollStack {
                    padding: 0

                    Gap { size: Theme.gapTiny }
                    BrowserGrid { id: all }
                }
            }
        }
    ]

    Scrim { color: Theme.ground }
    Item { id: body; anchors { fill: parent; topMargin: bar.height } }
    TabRow {
        id: bar

        TabButton { id: homeTab; textKey: "BookFooterTop" }
        TabButton { id: historyTab; textKey: "BookFooterHistory" }
        TabButton { id: bookmarkTab; textKey: "BookFooterFavorite" }
        TabButton { id: allTab; textKey: "BookFooterAllProducts" }
    }
}
