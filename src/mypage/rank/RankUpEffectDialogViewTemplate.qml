import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

RankUpEffectDialogView {
    id: view
    closeButton: close
    animator: motion
    parentEffectTransform: stage
    objMessageClassUp: sameClass
    textClassUpBefore: before
    textClassUpAfter: after
    objMessageRankUp: newClass
    textRankUp1: names
    rankTabel: [
        RankTabelData { nextRank: 4; badgeColor: "#D8925A" },
        RankTabelData { nextRank: 7; badgeColor: "#C9D3E0" },
        RankTabelData { nextRank: 10; badgeColor: "#F5C451"; isGoldNumber: true },
        RankTabelData { nextRank: 13; badgeColor: "#9FE3F0"; numberColor: "#E4FAFF" },
        RankTabelData { nextRank: 1000; badgeColor: "#C9A2FF"; isNoNumber: true }
    ]

    OpenCloseAnimator { id: motion }
    Scrim { color: Theme.alpha(Theme.ink, 0.94); opacity: motion.value }
    Stack {
        anchors.verticalCenter: parent.verticalCenter
        padding: Theme.margin
        opacity: motion.value

        DisplayText { textKey: "RankUpTitle"; fontSize: 64; color: Theme.warning; horizontalAlignment: Text.AlignHCenter }
        Item { id: stage; width: parent.childWidth; height: 560 }
        Row {
            id: sameClass
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gap

            HeadingText { anchors.verticalCenter: parent.verticalCenter; textKey: "RankUpLevelLabel"; color: Theme.textSecondary }
            DisplayText { id: before; color: Theme.textSecondary }
            Icon { anchors.verticalCenter: parent.verticalCenter; name: "arrow_forward"; color: Theme.textMuted }
            DisplayText { id: after }
        }
        Stack {
            id: newClass
            spacing: 0

            TitleText { id: names; horizontalAlignment: Text.AlignHCenter }
            BodyText { textKey: "RankUpMessage-2"; color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
        }
        Gap { size: Theme.gapTiny }
        PillButton {
            id: close
            anchors.horizontalCenter: parent.horizontalCenter
            width: 360
            color: view.isFinish ? Theme.accent : Theme.fill
            textKey: "DialogClose"

            Behavior on color { ColorAnimation { duration: Theme.normal } }
        }
    }
}
