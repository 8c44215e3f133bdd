import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

HomeArticlesRankingDialogView {
    dialogObject: body
    title: heading.label
    categoryButton: category
    scrollRect: scroll
    itemList: rows
    noneItemText: none
    popupView: popup
    itemTemplate: HomeArticlesRankingItemViewTemplate {}
    headerContorollScrollRect: scroll
    siblingCheckTransform: popup

    DialogPage {
        titleKey: "HomeArticlesRanking-Today"

        Item {
            id: body
            anchors.fill: parent
            visible: false

            Rectangle { anchors.fill: heading; color: Theme.panel }
            SectionHeading {
                id: heading
                height: Theme.rowHeight
                inset: Theme.margin

                OutlineButton {
                    id: category
                    width: Math.min(implicitWidth, 340)
                    compact: true
                    icon: "filter_list"
                    trailingIcon: "expand_more"
                }
            }
            YupoScrollRect {
                id: scroll
                anchors { fill: parent; topMargin: heading.height }

                Stack { id: rows; spacing: 0 }
                EmptyState { id: none; icon: "leaderboard"; textKey: "HomeArticlesRanking-NoneItem" }
            }
        }
    }
    HomeArticlesRankingCategoryPopupView {
        id: popup
        anchors.fill: parent
        popupContainer: sheet
        cancelButton: cancel
        okButton: ok
        categoryList: choices
        emptyState: noChoice
        itemTemplate: HomeArticlesRankingCategoryPopupItemView {
            button: choice
            width: parent?.childWidth
            height: choice.height

            PillButton {
                id: choice
                width: parent.width
                radius: Theme.radius
                color: selected ? Theme.selected : Theme.ground
                borderColor: selected ? Theme.accent : "transparent"
                bold: selected
            }
        }

        DialogPanel {
            id: sheet
            visible: false
            animator.restartWhenShown: true
            titleKey: "HomeArticlesRanking-ChooseCategory"
            buttons: [
                SecondaryButton { id: cancel; textKey: "CommonDialogButtonCancel" },
                PrimaryButton { id: ok; textKey: "CommonDialogButtonOK" }
            ]

            Stack { id: choices; spacing: 12 }
            BodyText { id: noChoice; textKey: "HomeArticlesRanking-NoCategory"; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
