import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MissionRewardReceivedDialogView {
    closeButton: close
    backKeyButton: close
    backgroundFilter: filter
    rewardBadge: badge
    rewardBadgeIconImage: badge
    rewardAward: award
    rewardGamePoint: points
    content: lines

    DialogPanel {
        id: dialog
        titleKey: "MissionRewardReceivedTitle"
        buttons: PrimaryButton { id: close; textKey: "DialogClose" }

        Button { id: filter; parent: dialog.scrim; anchors.fill: parent }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            padding: Theme.gapTiny
            spacing: Theme.gap

            RewardBadgePicture { id: badge; size: 152 }
            RewardDisc { id: award; size: 152; icon: "local_offer"; tone: Theme.accentText }
            RewardDisc { id: points; size: 152; icon: "stars" }
        }
        HeadingText { id: lines; horizontalAlignment: Text.AlignHCenter }
    }
}
