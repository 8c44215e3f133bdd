import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

NewHomeView {
    id: home

    homeMainScroller: cells
    homeMainScrollerDelegate: source
    homeCategoryScroll: pullSwitch
    scrollViewContent: feed
    headerContorollScrollRect: feed
    reloadObject: spinner
    headerRectTransform: header
    newsInfoObject: unread
    newsInfoCount: unread.label
    notificationButton: bell
    productCalendarButton: calendar
    searchButton: search
    categoriesHeaderObject: tabHeader
    categoryName: tabName.label
    jumpScrollTopButton: toTop
    emptyState: nothing
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    HomeScrollerDelegate { id: source; list: cells }
    ScrollView {
        anchors.fill: parent
        horizontal: true
        vertical: false

        HomeCategoryScrollView { id: pullSwitch; homeScroll: feed }
        HomeScrollRect {
            id: feed
            y: home.refreshing ? home.reloadDistatnce : 0
            width: parent.width
            height: parent.height

            VirtualList {
                id: cells
                lookAheadBefore: 2000
                lookAheadAfter: 2000
            }
            EmptyState {
                id: nothing
                y: 280
                visible: false
                icon: "cloud_off"
                textKey: "HomeFeedUnavailable"
            }
        }
    }
    ReloadSpinner {
        id: spinner
        y: bar.height
        width: parent.width
    }
    Item {
        id: header
        y: -home.headerShift
        width: parent.width
        height: bar.height + (tabHeader.visible ? tabHeader.height : 0)
        opacity: 1 - home.headerShift / height

        InputBlocker { anchors.fill: parent }
        HeaderBar {
            id: bar

            leading: [
                Gap { size: Theme.gap },
                HeadingText { textKey: "HomeLogo"; fontSize: 38 }
            ]

            SearchIconButton { id: search }
            IconButton { id: calendar; icon: "event" }
            IconButton {
                id: bell
                icon: "notifications_none"

                CountBadge {
                    id: unread
                    anchors { top: parent.top; right: parent.right; margins: 6 }
                    height: 32
                    visible: false
                }
            }
        }
        Rectangle {
            id: tabHeader
            y: bar.height
            width: parent.width
            height: 80
            visible: false
            color: Theme.selected

            SectionHeading {
                id: tabName
                anchors.verticalCenter: parent.verticalCenter
                inset: Theme.margin
            }
        }
    }
    PrimaryButton {
        id: toTop
        anchors { top: header.bottom; topMargin: Theme.gapSmall; horizontalCenter: parent.horizontalCenter }
        opacity: header.opacity
        visible: opacity > 0 && feed.offset.y > feed.height
        compact: true
        icon: "arrow_upward"
        textKey: "HomeJumpTop"
    }
}
