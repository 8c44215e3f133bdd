import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// An icon on a tinted disc, for a kind of reward.
Rectangle {
    property alias icon: glyph.name
    property color tone: Theme.warning
    property real size: 88

    width: size
    height: size
    radius: size / 2
    color: Qt.tint(Theme.bar, Theme.alpha(tone, 0.2))

    Icon { id: glyph; anchors.centerIn: parent; size: parent.size * 0.6; color: parent.tone }
}
