import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Events

EventsTopEventItemView {
    id: row
    width: parent?.childWidth
    height: card.height
    titleText: name
    dateText: when.label
    overviewText: overview
    eventImage: image

    Card {
        id: card
        spacing: Theme.gapTiny

        Thumbnail {
            id: image
            icon: "event"
            greyscale: row.isTimeOver

            Badge { x: Theme.gapSmall; y: x; visible: row.isTimeOver; tone: Theme.ink; textKey: "EventTop-TimeOver" }
        }
        Gap { size: 4 }
        HeadingText { id: name; maxLines: 2 }
        EventsFact { id: when; icon: "event"; color: row.isTimeOver ? Theme.textMuted : Theme.accentText }
        CaptionText { id: overview; maxLines: 3 }
    }
    PressWash { radius: Theme.radius }
}
