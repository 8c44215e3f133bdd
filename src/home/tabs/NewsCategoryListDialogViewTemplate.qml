import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

NewsCategoryListDialogView {
    helpButton: help
    createButton: bar.button
    countSelectNumText: bar.countLabel
    scrollRect: scroll
    tabList: rows
    dragTabItemRoot: lifted
    emptyState: none
    tabBase: TabListRow {}

    DialogPage {
        titleKey: "NewsCategoryDialog-HeadlineLabel-TabList"
        actions: HelpIconButton { id: help }
        aboveFooter: TabSubmitBar {
            id: bar
            icon: "add"
            textKey: "NewsCategoryDialog-ButtonLabel-Create"
            countKey: "NewsCategoryDialog-TabList-CountLabel"
        }

        Stack {
            id: head
            padding: Theme.margin
            bottomPadding: Theme.gap

            CaptionText { textKey: "NewsCategoryDialog-BodyLabel-TabList" }
        }
        ChildScrollRect {
            id: scroll
            anchors { fill: parent; topMargin: head.height }

            Item { id: rows; width: parent.width }
            EmptyState { id: none; icon: "tab"; textKey: "NewsCategoryDialog-TabList-Empty" }
        }
        Item { id: lifted; anchors.fill: scroll }
    }
}
