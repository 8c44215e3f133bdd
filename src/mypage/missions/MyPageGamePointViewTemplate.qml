import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageGamePointView {
    component TabCount: CountBadge {
        anchors { right: parent.right; top: parent.top; margins: Theme.gapTiny }
    }

    helpButton: help
    receiveAllButton: receiveAll
    scrollViewMainBody: body
    userInfoView: body.userInfo
    nowPoint: body.nowPoint
    kxpLogButton: log
    editBadgeButton: badge
    editAwardButton: award
    dailyTab: firstTab
    monthlyTab: secondTab
    achievementTab: thirdTab
    badgeHolder: monthlyCount
    badgeText: monthlyCount.label
    badgeHolderAchieve: achievementCount
    badgeTextAchieve: achievementCount.label
    resetDescriptionAnimator: resetNote.animator
    linkQUOVGroup: link
    linkQUOVGroupAnimator: linkNote.animator
    groupInfoGroupName: groupHeading.label
    groupInfoProgress: groupProgress
    groupInfoAnimator: groupNote.animator
    snapScrollView: body.pager
    dailyList: daily
    monthlyList: monthly
    achievementList: groups
    groupDetailList: details
    originHeaderPos: body.tabsHome

    DialogPage {
        titleKey: "MissionTitle"
        actions: HelpIconButton { id: help; helpImageId: 11 }
        inFooter: PrimaryButton { id: receiveAll; height: 76; icon: "redeem"; textKey: "MissionAllRewardsGet" }

        MissionPages {
            id: body
            shortcuts: [
                SecondaryButton { id: badge; compact: true; icon: "verified_user"; textKey: "MissionEditBadge" },
                SecondaryButton { id: award; compact: true; icon: "local_offer"; textKey: "MissionEditAward" },
                SecondaryButton { id: log; compact: true; icon: "history"; textKey: "MissionPointLog" }
            ]
            tabs: [
                TabButton { id: firstTab; textKey: "MissionLabelDaily" },
                TabButton { id: secondTab; textKey: "MissionLabelMonthly"; TabCount { id: monthlyCount } },
                TabButton { id: thirdTab; textKey: "MissionLabelAchievement"; TabCount { id: achievementCount; anchors.rightMargin: 52 } }
            ]
            notes: [
                FadingNote { id: linkNote; MyPageQUOVLinkBlockViewTemplate { id: link } },
                FadingNote { id: resetNote; IconText { icon: "schedule"; textKey: "ResetDescription" } },
                FadingNote { id: groupNote; SectionHeading { id: groupHeading; inset: 0; CaptionText { id: groupProgress } } }
            ]

            MissionList { id: daily; baseView: MyPageDailyMissionViewTemplate {} }
            MissionList { id: monthly; baseView: MyPageSpecialMissionViewTemplate {} }
            MissionList { id: groups; baseView: MyPageGroupMissionViewTemplate {} }
            MissionList { id: details; baseView: MyPageSpecialMissionViewTemplate {} }
        }
    }
}
