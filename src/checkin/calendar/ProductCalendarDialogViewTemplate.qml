import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ProductCalendarDialogView {
    scroll: pager
    pageRow: row
    prevMonthButton: previous
    nextMonthButton: next
    displayDate: month
    noMonths: nothing
    headerContorollScrollRect: pager
    pageBase: ProductCalendarPageView {
        parentScrollRect: pager
        list: products
        productBase: ProductCalendarProductViewTemplate {}
        noProducts: empty
        rslbContainer: services
        rslbButton: openServices
        width: pager.width
        height: pager.height

        Stack {
            padding: Theme.margin
            topPadding: Theme.gapSmall
            spacing: Theme.gapLarge

            Stack { id: products; spacing: 12 }
            EmptyState { id: empty; visible: false; icon: "shopping_bag"; textKey: "ProductCalendar-Empty" }
            Card {
                id: services
                visible: false
                color: Theme.selected
                spacing: Theme.gapSmall

                HeadingText { textKey: "ProductCalendar-RSLBTitleText"; horizontalAlignment: Text.AlignHCenter }
                CenteredText { textKey: "ProductCalendar-RSLBDescriptionText"; fontSize: Theme.fontCaption }
                PrimaryButton { id: openServices; textKey: "HomeArticleListTailsButtonText" }
            }
        }
    }

    DialogPage {
        titleKey: "ProductCalendar-Title"

        Rectangle {
            visible: !nothing.visible
            width: parent.width
            height: Theme.barHeight
            color: Theme.panel

            NeighbourButton { id: previous }
            TitleText { id: month; anchors.centerIn: parent; fontSize: 40 }
            NeighbourButton { id: next; forward: true }
        }
        BaseSnapScrollView {
            id: pager
            anchors { fill: parent; topMargin: Theme.barHeight }

            Row { id: row }
        }
        EmptyState { id: nothing; y: Theme.barHeight; icon: "shopping_bag"; textKey: "ProductCalendar-Empty" }
    }
}
