import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Footer

ScheduleBannerView {
    id: carousel

    scroll: snap
    pages: strip
    closeButton: close
    bannerBase: ScheduleBannerItemView {
        width: snap.width
        height: snap.height
        imageBanner: picture

        Thumbnail { id: picture; anchors.fill: parent; radius: Theme.radius }
        PressWash { radius: Theme.radius }
    }

    BaseSnapScrollView {
        id: snap
        anchors.fill: parent

        Row { id: strip }
    }
    PageDots {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 2 }
        scale: 0.7
        count: carousel.bannerCount
        current: carousel.currentIndex
    }
    DefaultButton {
        id: close
        anchors.right: parent.right
        width: 64
        height: 64

        Rectangle {
            anchors { right: parent.right; top: parent.top; margins: Theme.gapTiny }
            width: 40
            height: width
            radius: width / 2
            color: close.pressed ? Theme.fill : Theme.scrim

            Icon { anchors.centerIn: parent; name: "close"; size: 28 }
        }
    }
}
