import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

AchievementLogPages {
    property alias isOthers: badges.isOthers
    readonly property alias logScroll: log

    anchors.fill: parent
    userName: name
    achievedNum: count
    achievedTab: firstTab
    badgesTab: secondTab
    pager: snap
    achievedList: list
    emptyNote: empty
    emptyLabel: empty.label
    badgeScroll: badges.scroll
    childListView: badges

    Item {
        id: head
        width: parent.width
        height: 128

        BodyText {
            id: name
            x: Theme.margin
            width: tally.x - x - Theme.gap
            anchors.verticalCenter: parent.verticalCenter
            fontSize: Theme.fontHeading
            bold: true
            shrinkToFit: true
            markup: true
        }
        Row {
            id: tally
            anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
            spacing: Theme.gapSmall

            CaptionText { anchors.verticalCenter: parent.verticalCenter; textKey: "AchievementLabel-AchievedNum" }
            DisplayText { id: count; color: Theme.warning }
        }
    }
    TabRow {
        id: tabs
        y: head.height

        TabButton { id: firstTab; textKey: "AchievementLabel-ShowAchieved" }
        TabButton { id: secondTab; textKey: "AchievementLabel-ShowBadges" }
    }
    BaseSnapScrollView {
        id: snap
        anchors { fill: parent; topMargin: tabs.y + tabs.height }

        ChildScrollRect {
            id: log
            width: snap.width
            height: snap.height
            parentScrollRect: snap

            EmptyState { id: empty; icon: "flag" }
            DynamicScrollRect {
                id: list
                topPadding: Theme.gapTiny
                bottomPadding: Theme.gap

                itemBase: AchievementAchievedListItem {
                    width: list.width
                    height: 156
                    button: tap
                    date: day
                    service: group
                    summary: title
                    rewardBadge: badge

                    DefaultButton {
                        id: tap
                        anchors.fill: parent

                        PressWash {}
                    }
                    Stack {
                        x: Theme.margin
                        width: (badge.visible ? badge.x : chevron.x) - x - Theme.gapSmall
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 0

                        CaptionText { id: group; markup: true; maxLines: 1; color: Theme.accentText }
                        BodyText { id: title; bold: true; maxLines: 1 }
                        SmallText { id: day }
                    }
                    RewardBadgePicture { id: badge; anchors { right: chevron.left; verticalCenter: parent.verticalCenter } size: 96 }
                    Icon {
                        id: chevron
                        anchors { right: parent.right; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                        name: "chevron_right"
                        color: Theme.textMuted
                    }
                    Divider { x: Theme.margin; width: parent.width - 2 * x; anchors.bottom: parent.bottom }
                }
            }
        }
        MyPageBadgeListChildViewTemplate {
            id: badges
            x: snap.width
            width: snap.width
            height: snap.height
            scroll.parentScrollRect: snap
        }
    }
}
