import QtQuick
import Korvel.Platform
import Korvel.Legacy

ArchiveArticleThumbnailListView {
    title: strip.label
    scrollRect: strip.list
    items: strip.row
    itemTemplate: ArchiveArticleThumbnailListItemView {
        button: card
        thumbnail: card.picture
        title: card.label
        width: card.width
        height: card.height

        ThumbnailCard { id: card }
    }
    width: parent?.width
    height: strip.height

    ThumbnailStrip { id: strip }
}
