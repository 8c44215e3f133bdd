import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// A badge, with a plain one in its place until the picture has arrived.
Picture {
    id: picture

    property real size: 88

    width: size
    height: size

    RewardDisc { visible: !picture.hasImage; size: picture.size; icon: "verified_user"; tone: Theme.success }
}
