import QtQuick
import Korvel.Platform
import Korvel.Home

PickupArticleAreaView {
    articleParent: rows
    rowTemplate: PickupArticleItemAreaViewTemplate {}

    BlockHeading { id: heading; textKey: "HomePickupTitle" }
    Stack {
        id: rows
        y: heading.height
        spacing: 0
    }
}
