import QtQuick
import Korvel.Platform
import Korvel.Legacy

DateBlockBannerView {
    button: picture.button
    image: picture
    width: parent?.width
    height: picture.height + 2 * picture.y

    BannerPicture { id: picture; room: hasImage ? implicitWidth : parent.width - 2 * Theme.gapLarge }
}
