import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ProductCalendarProductView {
    id: product

    readonly property color dayColor: dayText === "SUN" ? Theme.dangerText : dayText === "SAT" ? Theme.accentText : Theme.text

    thumbnail: picture
    button: tap
    width: parent.childWidth
    height: card.y + card.height

    Stack {
        y: card.y + Theme.gapTiny
        width: 88
        spacing: -6

        TitleText {
            text: product.dateText
            fontSize: product.dayText === "" ? Theme.fontBody : 44
            color: product.dayColor
            shrinkToFit: true
            horizontalAlignment: Text.AlignHCenter
        }
        SmallText { text: product.dayText; bold: true; color: product.dayColor; horizontalAlignment: Text.AlignHCenter }
    }
    Panel {
        id: card
        x: 104
        y: product.dateText === "" ? 0 : Theme.gapSmall
        width: parent.width - x
        height: 168

        Thumbnail { id: picture; x: 16; y: 16; width: 136; height: 136; icon: "shopping_bag" }
        Stack {
            x: picture.x + picture.width + 20
            width: parent.width - x - 20
            anchors.verticalCenter: parent.verticalCenter
            spacing: 4

            BodyText { text: product.articleTitle; fontSize: 26; bold: true; maxLines: 2 }
            CaptionText { text: product.price; color: Theme.warning; maxLines: 1 }
        }
        DefaultButton {
            id: tap
            anchors.fill: parent

            PressWash { radius: Theme.radius }
        }
    }
}
