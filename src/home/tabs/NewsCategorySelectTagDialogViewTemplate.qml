import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

NewsCategorySelectTagDialogView {
    helpButton: help
    searchBox: search
    nextButton: bar.button
    countSelectNumText: bar.countLabel
    dynamicScrollRect: catalogue
    catalogueIsEmpty: noTags
    scrollRectSearchResult: found
    searchResults: matches
    searchResultIsEmpty: noMatch
    tagBase: TagRow {}

    DialogPage {
        titleKey: "NewsCategoryDialog-HeadlineLabel-TagSelect"
        actions: HelpIconButton { id: help }
        aboveFooter: TabSubmitBar { id: bar; textKey: "NewsCategoryDialog-ButtonLabel-Next" }

        Rectangle {
            id: head
            width: parent.width
            height: search.height + Theme.gap
            color: Theme.bar

            SearchField {
                id: search
                x: Theme.margin
                width: parent.width - 2 * x
                placeholderKey: "NewsCategoryDialog-TagSearch-PlaceHolder"
            }
        }
        ChildScrollRect {
            anchors { fill: parent; topMargin: head.height }

            NewsCategoryTagListScrollRect {
                id: catalogue
                itemScaleHeader: 96
                itemScaleContent: 96
                bottomPadding: Theme.gap
                itemBase: NewsCategoryTagListItemSet {
                    header: heading
                    tagData: tag

                    NewsCategoryTagListHeader {
                        id: heading
                        text: title.label
                        anchors.fill: parent

                        SectionHeading { id: title; anchors.bottom: parent.bottom; inset: Theme.margin }
                    }
                    TagRow { id: tag }
                }
            }
            EmptyState { id: noTags; icon: "tag"; textKey: "NewsCategoryDialog-TagSelect-Empty" }
        }
        ChildScrollRect {
            id: found
            anchors { fill: parent; topMargin: head.height }

            Stack {
                topPadding: Theme.gap
                spacing: 0

                SectionHeading { inset: Theme.margin; textKey: "NewsCategoryDialog-TagSearch-ResultLabel" }
                Stack { id: matches; spacing: 0 }
                EmptyState { id: noMatch; icon: "search_off"; textKey: "NewsCategoryDialog-TagSearch-NotFoundLabel" }
            }
        }
    }
}
