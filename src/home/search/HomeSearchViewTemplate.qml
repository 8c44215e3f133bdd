import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

HomeSearchView {
    id: view

    inputTextSearch: input
    buttonSearch: search
    buttonClear: close
    addSearchWordButton: addWord
    historyContainer: history
    historyList: words
    deleteHistoryButton: forget
    scrollSearchResults: results
    resultList: days
    notFound: none
    notFoundText: none.label
    dateGroupTemplate: DateArticleLayoutHolderViewTemplate {}
    historyTemplate: SearchHistoryTermView {
        button: term
        searchTermText: term.label
        addSearchWordButton: add
        width: parent?.childWidth
        height: term.height

        ListRow {
            id: term
            icon: "history"
            trailingIcon: ""

            OutlineButton { id: add; compact: true; icon: "add"; textKey: "HomeSearchAddWordShort" }
        }
    }

    DialogPage {
        hasHeader: false

        Rectangle {
            id: head
            width: parent.width
            height: 116
            color: Theme.bar

            SearchField {
                id: input
                x: Theme.gap
                width: close.x - x
                anchors.verticalCenter: parent.verticalCenter
                placeholderKey: "HomeSearchInputFieldPlaceHolder"

                PrimaryButton { id: search; compact: true; textKey: "HomeSearchButton" }
            }
            IconButton {
                id: close
                anchors { right: parent.right; rightMargin: Theme.gapTiny; verticalCenter: parent.verticalCenter }
                icon: "close"
            }
        }
        Rectangle {
            id: offer
            y: head.height
            width: parent.width
            height: view.shownWord === "" ? 0 : Theme.rowHeight
            visible: height > 0
            color: Theme.selected

            CaptionText {
                anchors { left: parent.left; right: addWord.left; leftMargin: Theme.margin; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                maxLines: 2
                color: Theme.text
                textKey: "HomeSearchAddWordCaution"
            }
            OutlineButton {
                id: addWord
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                compact: true
                icon: "add"
                textKey: "HomeSearchAddWordButton"
            }
        }
        Item {
            anchors { fill: parent; topMargin: offer.y + offer.height }

            ScrollStack {
                id: history
                padding: 0
                spacing: 0

                Gap { size: Theme.gapSmall }
                SectionHeading {
                    inset: Theme.margin
                    textKey: "HomeSearchHistoryTitle"

                    TextButton { id: forget; textKey: "HomeSearchHistoryDeleteButton" }
                }
                Stack { id: words; spacing: 0 }
            }
            ScrollEventCapturer {
                id: results
                anchors.fill: parent

                Stack { id: days; spacing: 0 }
            }
            EmptyState { id: none; icon: view.shownWord === "" ? "history" : "search_off" }
        }
    }
}
