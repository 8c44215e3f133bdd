import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

AchievementOthersListDialogView {
    headerContorollScrollRect: body.logScroll
    rightHeaderOperationAreaCorrect: 100
    helpButton: help
    pages: body

    DialogPage {
        titleKey: "AchievementLabel-Title"
        actions: HelpIconButton { id: help; helpImageId: 12 }

        AchievementLogPagesTemplate { id: body; isOthers: true }
    }
}
