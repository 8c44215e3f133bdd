import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageRankHistoryView {
    headerContorollScrollRect: scroll
    rightHeaderOperationAreaCorrect: 100
    helpButton: help
    point: total
    pointListParent: rows
    pointListEmpty: empty
    seeMoreButton: more

    pointBaseView: MyPagePassBookRankLogView {
        width: rows.childWidth
        height: 124
        title: name
        point: points
        date: period
        rankImage: rank

        Picture {
            id: rank
            anchors.verticalCenter: parent.verticalCenter
            width: 88
            height: 88

            StandIn { radius: width / 2; icon: "military_tech" }
        }
        Stack {
            x: rank.width + Theme.gap
            width: points.x - x - Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            spacing: 0

            CaptionText { id: period; color: Theme.textMuted }
            BodyText { id: name; shrinkToFit: true }
        }
        BodyText { id: points; anchors { right: parent.right; verticalCenter: parent.verticalCenter } bold: true }
        Divider { anchors.bottom: parent.bottom }
    }

    DialogPage {
        titleKey: "RankHistory-Title"
        actions: HelpIconButton { id: help; helpImageId: 9 }

        ScrollStack {
            id: scroll

            Card {
                padding: Theme.margin
                spacing: 0

                CaptionText { textKey: "RankHistory-SumKxp"; horizontalAlignment: Text.AlignHCenter }
                Row {
                    anchors.horizontalCenter: parent.horizontalCenter
                    spacing: Theme.gapTiny

                    DisplayText { id: total }
                    BodyText { anchors { bottom: total.bottom; bottomMargin: 6 } textKey: "AwardBannerCurrency"; color: Theme.textSecondary }
                }
            }
            Stack { id: rows; spacing: 0 }
            EmptyState { id: empty; icon: "history"; textKey: "PassbookLogEmpty" }
            SecondaryButton { id: more; textKey: "RankHistory-SeeMore"; trailingIcon: "expand_more" }
        }
    }
}
