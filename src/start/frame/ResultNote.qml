import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// How a request has ended, and the button that leads on.
Stack {
    id: note

    property bool succeeded: false
    property alias buttonKey: close.textKey
    readonly property alias label: message
    readonly property alias button: close

    spacing: Theme.gap

    Emblem { size: 120; icon: note.succeeded ? "check" : "priority_high"; tone: note.succeeded ? Theme.success : Theme.dangerText }
    BodyText { id: message; height: implicitHeight + Theme.gapSmall; horizontalAlignment: Text.AlignHCenter }
    PrimaryButton { id: close }
}
