import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// A round place for a badge, with a word in it while its `picture` is hidden, and the stand-in while a badge that is
// worn has no picture yet.
Rectangle {
    property real size: 144
    readonly property alias picture: image
    readonly property alias label: word

    width: size
    height: size
    radius: size / 2
    color: Theme.well

    SmallText {
        id: word
        anchors.centerIn: parent
        visible: !image.visible
        textKey: "EditBadgeLabel-BadgeState-Nothing"
    }
    Picture {
        id: image
        anchors.fill: parent
        visible: false

        StandIn { radius: width / 2; icon: "verified_user" }
    }
}
