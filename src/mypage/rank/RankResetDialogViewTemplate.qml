import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

RankResetDialogView {
    component Period: Column {
        property alias textKey: caption.textKey
        readonly property alias picture: rank

        Picture {
            id: rank
            width: 144
            height: 144

            StandIn { radius: width / 2; icon: "military_tech" }
        }
        CaptionText { id: caption; anchors.horizontalCenter: parent.horizontalCenter }
    }

    headerText: dialog.titleLabel
    oldRankImage: before.picture
    newRankImage: after.picture
    closeButton: close
    backKeyButton: close

    DialogPanel {
        id: dialog
        buttons: PrimaryButton { id: close; textKey: "DialogClose" }

        Card {
            color: Theme.well

            BodyText { textKey: "RankResetYourRank"; bold: true; horizontalAlignment: Text.AlignHCenter }
            Row {
                anchors.horizontalCenter: parent.horizontalCenter
                spacing: Theme.gapLarge

                Period { id: before; textKey: "RankResetBefore" }
                Icon { y: 50; name: "arrow_forward"; color: Theme.textMuted }
                Period { id: after; textKey: "RankResetAfter" }
            }
        }
        Stack {
            spacing: Theme.gapTiny

            BodyText { textKey: "RankResetInfoHeader"; bold: true }
            CaptionText { textKey: "RankResetInfoBody" }
        }
    }
}
