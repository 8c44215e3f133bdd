import QtQuick
import Korvel.Platform

Row {
    id: dots

    property int count: 0
    property int current: 0

    spacing: Theme.gapTiny

    Repeater {
        model: dots.count

        PageDot {
            required property int index

            current: index === dots.current
        }
    }
}
