import QtQuick
import Korvel.Platform

// A user's round picture.
Thumbnail {
    property real size: 88

    width: size
    height: width
    radius: width / 2
    icon: "person"
}
