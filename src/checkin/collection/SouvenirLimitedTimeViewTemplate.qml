import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirLimitedTimeView {
    groupList: groups
    noSouvenirs: empty
    groupTemplate: SouvenirLimitedTimeGroupView {
        id: group

        content: rows
        blockTemplate: SouvenirLimitedTimeBlockTemplate {}
        width: parent.childWidth
        height: rows.y + rows.height

        SectionHeading { id: heading; text: group.title }
        Stack { id: rows; y: heading.height }
    }

    DialogPage {
        titleKey: "Souvenir-LimitedTimeTitle"

        ScrollStack {
            Stack { id: groups }
            EmptyState { id: empty; icon: "schedule"; textKey: "Souvenir-NoSpots" }
        }
    }
}
