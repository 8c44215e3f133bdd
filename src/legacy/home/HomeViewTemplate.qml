import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home
import Korvel.Legacy

HomeView {
    scrollViewContent: feed
    headerContorollScrollRect: feed
    customVerticalLayoutGroup: blocks
    homeCategoryScroll: pullSwitch
    reloadObject: spinner
    listAnimator: fade
    headerTransform: header
    buttonNotificationArea: glyph
    buttonNotification: header.bell
    tagNotificationAlert: dot
    productCalendarButton: header.calendar
    searchButton: header.search
    categorizedNewsHeaderObject: header.tabBand
    categorizedNewsHeaderText: header.tabLabel
    categorizedNewsIsEmpty: noNews
    emptyState: nothing
    tailObject: tail
    mainArticleTemplate: RecommendAreaViewTemplate { width: parent?.width; height: 590 }
    categorizedNewsHeaderTopPadding: 180
    addArticleThresholdScrollValue: 0.02
    clip: true

    Rectangle {
        anchors.fill: parent
        color: Theme.ground
    }
    Animator {
        id: fade
        value: 1

        AnimatorState { name: "FadeOut"; fromCurrent: true; to: 0.2 }
        AnimatorState { name: "FadeIn"; fromCurrent: true; to: 1 }
    }
    ScrollView {
        anchors.fill: parent
        horizontal: true
        vertical: false

        HomeCategoryScrollView { id: pullSwitch; homeScroll: feed }
        HomeScrollRect {
            id: feed
            anchors.fill: parent

            ReloadSpinner {
                id: spinner
                reloadTarget: blocks
                targetPadding: Theme.barHeight
                reloadDistatnce: 140
            }
            CustomVerticalLayoutGroup {
                id: blocks
                width: parent.width
                opacity: fade.value
            }
            EmptyState {
                id: nothing
                y: 280
                visible: false
                icon: "cloud_off"
                textKey: "HomeFeedUnavailable"
            }
            EmptyState {
                id: noNews
                y: 280
                visible: false
                icon: "description"
                textKey: "HomeCategorizedNews-NewsIsEmpty"
            }
            ScrollTailedAreaViewTemplate {
                id: tail
                y: noNews.visible ? noNews.y + noNews.height : blocks.height
                width: parent.width
                visible: false
            }
        }
    }
    HomeHeader {
        id: header
        scrollRect: feed
        mark: Item {
            id: glyph
            anchors.centerIn: parent
            width: 48
            height: 48

            RedDot { id: dot; anchors.right: parent.right; visible: false }
        }
    }
}
