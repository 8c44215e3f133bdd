import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

HomePickupWordDialogView {
    tabTitle: page.titleLabel
    scrollSearchResults: scroll
    resultList: days
    emptyState: none
    failedState: failed
    dateGroupTemplate: DateArticleLayoutHolderViewTemplate {}
    headerContorollScrollRect: scroll

    DialogPage {
        id: page

        YupoScrollRect {
            id: scroll
            anchors.fill: parent

            Stack { id: days; spacing: 0 }
            EmptyState {
                id: none
                y: Math.max(0, (scroll.height - height) / 2)
                visible: false
                icon: "article"
                textKey: "HomePickupWordEmpty"
            }
            EmptyState { id: failed; y: none.y; visible: false; icon: "cloud_off"; textKey: "HomeFeedUnavailable" }
        }
    }
}
