import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

QUOVLinkUserDataDialogView {
    cancelButton: cancel
    okButton: ok
    nicknameText: nickname.label
    userIdText: userId.label
    rankText: rank.label
    awardText: award.label
    badgeImage: badge
    emptyBadge: noBadge

    DialogPanel {
        titleKey: "OverWriteDialogTitle"
        buttons: [
            SecondaryButton { id: cancel; textKey: "TakeOverDialogCancelButton" },
            PrimaryButton { id: ok; textKey: "TakeOverDialogTakeOverButton" }
        ]

        DialogText { textKey: "QUOVLinkUserDataDescription" }
        Card {
            color: Theme.well

            InfoRow { id: nickname; nameKey: "NameLabel" }
            InfoRow { id: userId; nameKey: "UserIDLabel" }
            InfoRow { id: rank; nameKey: "UserRankLabel" }
            InfoRow { id: award; nameKey: "UserAward" }
            InfoRow {
                id: badgeRow
                height: badge.visible ? badge.height : implicitHeight
                nameKey: "UserBadge"

                Picture {
                    id: badge
                    x: badgeRow.label.x
                    width: 112
                    height: 112

                    StandIn { radius: width / 2; icon: "verified_user" }
                }
                BodyText { id: noBadge; x: badge.x; textKey: "NotSetData" }
            }
        }
        Notice { icon: "warning"; tone: Theme.warning; textKey: "TakeOverTargetValue2" }
    }
}
