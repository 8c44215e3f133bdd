import QtQuick
import Korvel.Platform

// A cropped picture with round corners, and the app's stand-in until its image arrives. 16:9 unless given a height.
Picture {
    property alias icon: standIn.icon
    readonly property alias markAside: standIn.markAside
    readonly property alias showsMark: standIn.showsMark

    width: parent?.childWidth ?? 240
    height: width * 9 / 16
    fillMode: Picture.Crop
    radius: Theme.radiusSmall

    StandIn { id: standIn }
}
