import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Books

// A title's picture under its badges. A small card has the name below it.
BookSetUpView {
    id: card

    property bool isLarge: false

    height: picture.height + (isLarge ? 0 : 92)
    image: picture
    titleName: name
    bookButton: button
    newBadge: fresh
    updateBadge: updated
    campaignBadge: campaign
    freeChapterBadge: free
    freeBookText: free.label

    Thumbnail {
        id: picture
        width: parent.width
        height: width / 1.6
        radius: card.isLarge ? 0 : Theme.radiusSmall
        icon: "import_contacts"
    }
    Flow {
        x: card.isLarge ? Theme.margin : Theme.gapTiny
        y: card.isLarge ? Theme.gap : Theme.gapTiny
        width: parent.width - 2 * x
        spacing: Theme.gapTiny

        Badge { id: fresh; textKey: "BookBadgeNew"; tone: Theme.danger }
        Badge { id: updated; textKey: "BookBadgeUpdated" }
        Badge { id: free; tone: Qt.darker(Theme.success, 1.3) }
        Badge { id: campaign; textKey: "BookBadgeCampaign"; tone: Qt.darker(Theme.warning, 1.3) }
    }
    CaptionText {
        id: name
        y: picture.height + 12
        width: parent.width
        visible: !card.isLarge
        color: Theme.text
        bold: true
        maxLines: 2
    }
    DefaultButton { id: button; anchors.fill: parent; PressWash { radius: picture.radius } }
}
