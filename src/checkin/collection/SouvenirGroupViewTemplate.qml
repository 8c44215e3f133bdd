import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirGroupView {
    id: group

    mapButton: map
    content: rows
    blockTemplate: SouvenirBlockViewTemplate {}
    width: parent.childWidth
    height: rows.y + rows.height

    SectionHeading {
        id: heading
        text: group.title

        TextButton { id: map; icon: "map"; textKey: "Souvenir-PrefectureMap" }
    }
    Stack { id: rows; y: heading.height }
}
