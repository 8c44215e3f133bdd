import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MissionRewardReceivedDialogView {
    closeButton: close
    backKeyButton: close
    backgroundFilter: filter
    rewardBadge: badges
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

            // Several badges have no one picture: the kind's disc stands for them.
            RewardDisc {
                id: badges
                size: 152
                icon: "verified_user"
                tone: Theme.success

                RewardBadgePicture { id: badge; size: parent.size; visible: false }
            }
            RewardDisc { id: award; size: 152; icon: "local_offer"; tone: Theme.accentText }
            RewardDisc { id: points; size: 152; icon: "stars" }
        }
        HeadingText { id: lines; horizontalAlignment: Text.AlignHCenter }
    }
}
