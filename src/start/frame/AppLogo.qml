import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// The word mark over the app's name.
Stack {
    spacing: 0

    Picture { anchors.horizontalCenter: parent.horizontalCenter; width: 620; height: 196; source: "start/logo.png" }
    CaptionText { textKey: "ApplicationNameInGame"; horizontalAlignment: Text.AlignHCenter }
}
