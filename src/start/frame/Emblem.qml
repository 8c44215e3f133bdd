import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// A large icon in a glowing ring, centred in its stack.
Rectangle {
    id: emblem

    property alias icon: glyph.name
    property color tone: Theme.accentText
    property real size: 152

    anchors.horizontalCenter: parent.horizontalCenter
    width: size
    height: size
    radius: size / 2
    color: Theme.alpha(tone, 0.16)
    border { width: Theme.hairline; color: Theme.alpha(tone, 0.5); pixelAligned: false }

    Icon { id: glyph; anchors.centerIn: parent; size: emblem.size / 2; color: emblem.tone }
}
