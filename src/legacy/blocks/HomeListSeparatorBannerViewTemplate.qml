import QtQuick
import Korvel.Platform
import Korvel.Legacy

HomeListSeparatorBannerView {
    button: picture.button
    image: picture
    width: parent?.width
    height: picture.height + 2 * picture.y

    BannerPicture { id: picture }
}
