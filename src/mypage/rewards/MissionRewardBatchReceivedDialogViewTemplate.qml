import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MissionRewardBatchReceivedDialogView {
    component Line: Row {
        property alias icon: disc.icon
        property alias tone: disc.tone
        readonly property alias label: amount

        spacing: Theme.gap

        RewardDisc { id: disc }
        TitleText { id: amount; anchors.verticalCenter: parent.verticalCenter }
    }

    closeButton: close
    backKeyButton: close
    backgroundFilter: filter
    pointsText: points.label
    badgeAmountText: badges.label
    packAmountText: awards.label

    DialogPanel {
        id: dialog
        titleKey: "MissionRewardReceivedFormat-Batching"
        buttons: PrimaryButton { id: close; textKey: "DialogClose" }

        Button { id: filter; parent: dialog.scrim; anchors.fill: parent }
        Column {
            anchors.horizontalCenter: parent.horizontalCenter
            padding: Theme.gapTiny
            spacing: Theme.gapSmall

            Line { id: points; icon: "stars" }
            Line { id: badges; icon: "verified_user"; tone: Theme.success }
            Line { id: awards; icon: "local_offer"; tone: Theme.accentText }
        }
    }
}
