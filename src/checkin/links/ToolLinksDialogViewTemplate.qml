import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolLinksDialogView {
    id: view

    buttonHelp: help
    categoryName: category
    tabsHorizontalScroll: pager
    tabRow: pages
    tabButtonsScroll: tabScroll
    tabButtonRow: tabs
    filterButton: filter
    noCategories: nothing
    tabButtonBase: ToolLinkTabButtonView {
        button: tab
        width: tab.width
        height: tab.height

        TabButton { id: tab; width: Math.max(implicitWidth, tabScroll.width / view.tabCount) }
    }
    tabBase: ToolLinkTabView {
        parentScrollRect: pager
        list: rows
        groupItem: ToolLinkGroupViewTemplate {}
        previewItem: ToolLinkPreviewViewTemplate {}
        filterGroupItem: chosen
        noLinks: empty
        width: pager.width
        height: pager.height

        Stack {
            padding: Theme.margin
            topPadding: Theme.gapTiny

            ToolLinkGroupViewTemplate { id: chosen; visible: false }
            Stack { id: rows }
            EmptyState { id: empty; visible: false; icon: "public"; textKey: "ToolRelatedServiceEmpty" }
        }
    }

    DialogPage {
        titleKey: "ToolRelatedServiceTitle"
        actions: HelpIconButton { id: help }
        aboveFooter: Rectangle {
            visible: view.tabCount > 0
            width: parent.width
            height: Theme.barHeight
            color: Theme.panel

            BodyText {
                id: category
                anchors { left: parent.left; right: filter.left; margins: Theme.margin; verticalCenter: parent.verticalCenter }
                color: Theme.textSecondary
                maxLines: 1
            }
            Chip {
                id: filter
                anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
                icon: "filter_list"
                textKey: "ToolRelatedServiceFilterOff"
                borderColor: selected ? Theme.accent : Theme.outline
                textColor: selected ? Theme.accentText : Theme.text
            }
        }

        Rectangle {
            visible: view.tabCount > 0
            width: parent.width
            height: Theme.barHeight
            color: Theme.panel

            Divider { anchors.bottom: parent.bottom }
            ScrollView {
                id: tabScroll
                anchors.fill: parent
                horizontal: true
                vertical: false
                movementType: ScrollView.Clamped

                Row { id: tabs }
            }
        }
        BaseSnapScrollView {
            id: pager
            anchors { fill: parent; topMargin: Theme.barHeight }

            Row { id: pages }
        }
        EmptyState { id: nothing; y: Theme.barHeight; visible: false; icon: "public"; textKey: "ToolRelatedServiceEmpty" }
    }
}
