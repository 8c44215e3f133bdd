import QtQuick
import Korvel.Platform
import Korvel.Legacy

HomeArticleIconListItemView {
    button: area
    icon: picture
    width: 120
    height: 120

    Thumbnail { id: picture; anchors.fill: parent }
    DefaultButton {
        id: area
        anchors.fill: parent

        PressWash { radius: picture.radius }
    }
}
