import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageMissionListView {
    id: view
    helpButton: help
    backButton: back
    backKeyButton: back
    userInfoView: body.userInfo
    nowPoint: body.nowPoint
    dailyTab: firstTab
    specialTab: secondTab
    snapScrollView: body.pager
    dailyList: daily
    specialList: special

    Rectangle { anchors.fill: parent; color: Theme.ground }
    MissionPages {
        id: body
        anchors.topMargin: header.height
        showsUser: view.hasUser
        tabs: [
            TabButton { id: firstTab; textKey: "MissionLabelDaily" },
            TabButton { id: secondTab; textKey: "MissionLabelSpecial" }
        ]
        notes: Stack {
            padding: Theme.margin
            bottomPadding: 0

            IconText { icon: "schedule"; textKey: "ResetDescription" }
        }

        MissionList { id: daily; baseView: MyPageDailyMissionViewTemplate {} }
        MissionList { id: special; baseView: MyPageSpecialMissionViewTemplate {} }
    }
    HeaderBar {
        id: header
        textKey: "MissionTitle"
        leading: IconButton { id: back; icon: "arrow_back" }

        HelpIconButton { id: help }
    }
}
