import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

BookTopView {
    scrollRectParent: page.list
    headerContorollScrollRect: page.list
    reloadObject: reload
    snapScroll: carousel
    newContentParent: slides
    newContent: TitleCard { width: carousel.width; isLarge: true }
    pageCounterParent: dots
    pageCounter: BookTopPageSelectable {
        id: dot
        width: 44
        height: 56

        PageDot { anchors.centerIn: parent; current: dot.isCurrent }
    }
    recommendedContentParent: grid
    recommendedContent: TitleCard { width: (grid.width - 2 * Theme.margin - grid.columnSpacing) / 2 }
    titleText: current.label
    contentAreaBookButton: current
    ticketCountText: tickets.label
    recommendationsText: heading.label
    noNewContent: noNew
    noRecommendedContent: noRecommended

    ShelfPage {
        id: page
        titleKey: "BookTopTitle"
        actions: IconText {
            id: tickets
            rightPadding: Theme.gap
            icon: "confirmation_number"
            iconColor: Theme.bonus
            color: Theme.text
            fontSize: Theme.fontBody
        }

        ReloadSpinner { id: reload; parent: page.list.content; scrollRect: page.list; column: page.rows }
        BookTopSnapScrollView {
            id: carousel
            width: parent.width
            height: width / 1.6
            visible: !noNew.visible

            Row { id: slides }
        }
        Rectangle {
            width: parent.width
            height: current.height
            visible: carousel.visible
            color: Theme.panel

            ListRow { id: current; divider: false }
        }
        Row { id: dots; anchors.horizontalCenter: parent.horizontalCenter }
        EmptyState { id: noNew; icon: "import_contacts"; textKey: "BookNoNewTitles" }
        SectionHeading { id: heading; inset: Theme.margin }
        Grid {
            id: grid
            width: parent.width
            columns: 2
            padding: Theme.margin
            topPadding: Theme.gapTiny
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapTiny
        }
        EmptyState { id: noRecommended; topPadding: 0; icon: "thumb_up"; textKey: "BookNoRecommendedTitles" }
    }
}
