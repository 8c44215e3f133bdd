import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageBadgeSelectDialogView {
    helpButton: help
    childListView: badges

    DialogPage {
        titleKey: "EditBadgeLabel-HeadlineLabel"
        actions: HelpIconButton { id: help }

        MyPageBadgeListChildViewTemplate { id: badges; anchors.fill: parent }
    }
}
