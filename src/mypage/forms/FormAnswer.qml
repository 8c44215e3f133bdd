import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

// What the user has entered, under its name.
Stack {
    property alias nameKey: name.textKey
    readonly property alias label: value

    spacing: Theme.gapTiny

    CaptionText { id: name; color: Theme.textMuted }
    BodyText { id: value }
}
