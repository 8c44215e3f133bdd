import QtQuick
import Korvel.Platform
import Korvel.Legacy

HomeArticleThumbnailListView {
    title: strip.label
    scrollRect: strip.list
    items: strip.row
    itemTemplate: HomeArticleThumbnailListItemView {
        button: card
        thumbnail: card.picture
        title: card.label
        subtitle: date
        tagMarker: fresh
        width: card.width
        height: date.y + date.height

        ThumbnailCard { id: card }
        SmallText { id: date; y: card.height }
        Badge {
            id: fresh
            x: Theme.gapTiny
            y: Theme.gapTiny
            height: 32
            textKey: "HomeArticleNew"
        }
    }
    width: parent?.width
    height: strip.height

    ThumbnailStrip { id: strip }
}
