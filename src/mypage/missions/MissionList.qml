import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// One page of a `MissionPages`. Give it a `baseView`.
MyPageEachMissionListView {
    id: list
    width: parent.pageWidth
    height: column.height
    listParent: rows
    moreClearMissionButton: more
    moreClearMissionButtonLabel: more.label
    emptyNote: empty
    fadeInSpan: 0.1

    Stack {
        id: column
        padding: Theme.margin
        topPadding: Theme.gap

        Stack { id: rows }
        EmptyState { id: empty; icon: "flag"; textKey: "MissionListEmpty" }
        TextButton { id: more; height: Theme.controlHeight; trailingIcon: list.isMoreMission ? "" : "expand_more" }
    }
}
