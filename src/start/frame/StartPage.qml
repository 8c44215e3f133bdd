import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// The frame of the screens between the title and home: a night sky that fades into the ground, the steps, an emblem
// over a title, the children in a stack that scrolls, and `buttons` that stay in sight.
Item {
    id: page

    default property alias contents: column.data
    property alias buttons: foot.data
    property alias icon: emblem.icon
    property alias tone: emblem.tone
    property alias titleKey: heading.textKey
    property alias leadKey: lead.textKey
    // A page with much to show goes without its emblem on a short screen.
    property bool isFull: false
    readonly property bool isShort: height < 1150
    readonly property alias titleLabel: heading
    readonly property alias leadLabel: lead
    readonly property alias progressBar: steps

    anchors.fill: parent

    Scrim { color: Theme.panel }
    Item {
        width: parent.width
        height: 620
        clip: true

        Picture { y: -120; width: parent.width; height: width / aspect; source: "start/dawn.jpg" }
        Shade { height: 520; tone: Theme.panel }
    }
    StartProgressIndicatorTemplate { id: steps }
    ScrollView {
        id: scroll
        y: steps.visible ? 112 : 0
        width: parent.width
        height: foot.y - y

        Stack {
            id: column
            y: Math.max(0, (scroll.height - height) * 0.4)
            padding: Theme.gapLarge
            topPadding: Theme.gapSmall
            bottomPadding: Theme.gapSmall
            spacing: Theme.gap

            Emblem { id: emblem; visible: icon !== "" && !(page.isShort && page.isFull) }
            DisplayText { id: heading; visible: text !== ""; fontSize: 42; horizontalAlignment: Text.AlignHCenter }
            BodyText { id: lead; visible: text !== ""; height: implicitHeight + Theme.gapSmall; color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
        }
    }
    Stack {
        id: foot
        anchors.bottom: parent.bottom
        padding: Theme.gapLarge
        topPadding: Theme.gap
    }
}
