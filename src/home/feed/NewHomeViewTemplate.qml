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
    notificationButton: header.bell
    productCalendarButton: header.calendar
    searchButton: header.search
    categoriesHeaderObject: header.tabBand
    categoryName: header.tabLabel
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
        y: Theme.barHeight
        width: parent.width
    }
    HomeHeader {
        id: header
        scrollRect: feed
        mark: CountBadge {
            id: unread
            anchors { top: parent.top; right: parent.right; margins: 6 }
            height: 32
            visible: false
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
