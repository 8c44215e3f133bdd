import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// A badge, with the app's stand-in until the picture has arrived.
Picture {
    id: picture

    property real size: 88

    width: size
    height: size

    StandIn { radius: width / 2; icon: "verified_user" }
}
