import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

AchievementAwardDetailPopupView {
    groupName: name
    content: titles
    closeButton: close
    backKeyButton: close

    DialogPanel {
        buttons: SecondaryButton { id: close; textKey: "AchievementLabel-AchieveDetail-Close" }

        RewardDisc { anchors.horizontalCenter: parent.horizontalCenter; size: 112; icon: "local_offer"; tone: Theme.accentText }
        TitleText { id: name; horizontalAlignment: Text.AlignHCenter }
        Card {
            color: Theme.well

            BodyText { id: titles; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
