import QtQuick
import Korvel.Platform
import Korvel.Shell

GenericBannerView {
    button: tap
    imageBanner: picture
    width: parent?.childWidth ?? parent?.width
    height: width / (picture.hasImage ? picture.aspect : 4)

    Thumbnail {
        id: picture
        anchors.fill: parent
        fillMode: Picture.Fit
    }
    DefaultButton {
        id: tap
        anchors.fill: parent

        PressWash { radius: picture.radius }
    }
}
