import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPagePassBookCoinLogView {
    width: parent?.width
    height: line.height
    title: line.title
    date: line.date
    paidPoint: paid
    freePoint: free

    DatedLine {
        id: line

        Icon { anchors.verticalCenter: parent.verticalCenter; name: "paid"; size: 36; color: Theme.bonus }
        TitleText { id: paid }
        TitleText { id: free }
    }
}
