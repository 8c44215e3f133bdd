import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirListView {
    property alias emptyKey: empty.textKey

    groupList: groups
    groupTemplate: SouvenirGroupViewTemplate {}
    noSouvenirs: empty

    Stack { id: groups; padding: Theme.margin; topPadding: Theme.gapSmall }
    EmptyState { id: empty; visible: false; icon: "place"; textKey: "Souvenir-NoSpots" }
}
