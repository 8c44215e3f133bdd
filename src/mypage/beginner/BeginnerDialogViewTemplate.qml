import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

BeginnerDialogView {
    headerContorollScrollRect: scroll
    buttonList: topics
    emptyNote: empty

    buttonTemplate: BeginnerButtonView {
        width: topics.childWidth
        height: row.height
        label: row.label
        button: row
        newMark: mark

        Panel { anchors.fill: parent }
        ListRow {
            id: row
            inset: Theme.gap
            divider: false

            Badge { id: mark; textKey: "MyPageBeginnerNew"; tone: Theme.danger }
        }
    }

    DialogPage {
        titleKey: "MyPageBeginnerTitle"

        ScrollStack {
            id: scroll

            RewardDisc { anchors.horizontalCenter: parent.horizontalCenter; size: 144; icon: "school"; tone: Theme.success }
            BodyText { textKey: "MyPageBeginnerInfo"; horizontalAlignment: Text.AlignHCenter }
            Stack { id: topics; topPadding: Theme.gapTiny }
            EmptyState { id: empty; textKey: "MyPageBeginnerEmpty" }
        }
    }
}
