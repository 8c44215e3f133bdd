import QtQuick
import Korvel.Platform
import Korvel.Home
import Korvel.Legacy

HomeKYACampaignGroupView {
    verticalLayout: rows
    spacer: room
    itemTemplate: PickupArticleItemAreaViewTemplate {}
    width: parent?.width
    height: column.height

    Stack {
        id: column
        spacing: 0

        BlockHeading { textKey: "HomePickupTitle" }
        Stack { id: rows; spacing: 0 }
        Gap { id: room; size: Theme.gap; visible: false }
    }
}
