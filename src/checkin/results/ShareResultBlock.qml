import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

// The share button of a result, under its campaign line.
Stack {
    property alias marquee: callout.text
    readonly property alias button: share

    spacing: Theme.gapTiny

    Callout { id: callout; visible: text !== "" }
    PrimaryButton { id: share; icon: "share"; textKey: "SouvenirCheckIn-ExecuteCheckIn-ShareButtonLabel" }
}
