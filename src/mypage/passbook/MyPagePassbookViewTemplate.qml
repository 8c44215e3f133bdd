import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPagePassbookView {
    helpButton: help
    userInfoView: user
    pointListParent: rows
    pointListEmpty: empty
    pointListSeeMoreBtn: more
    headerContorollScrollRect: list
    rightHeaderOperationAreaCorrect: 120

    pointBaseView: MyPagePassBookPointLogView {
        width: rows.width
        height: line.height
        title: line.title
        date: line.date
        point: amount

        DatedLine { id: line; TitleText { id: amount } }
    }

    DialogPage {
        titleKey: "MyPagePassbook"
        actions: HelpIconButton { id: help }

        ScrollStack {
            id: list

            MyPageUserInfoViewTemplate { id: user }
            Stack {
                spacing: 0

                SectionHeading { textKey: "PassbookLogTitle" }
                Stack { id: rows; spacing: 0 }
                EmptyState { id: empty; icon: "receipt_long"; textKey: "PassbookLogEmpty" }
            }
            OutlineButton {
                id: more
                anchors.horizontalCenter: parent.horizontalCenter
                width: 420
                textKey: "PassbookSeeMore"
                trailingIcon: "expand_more"
            }
        }
    }
}
