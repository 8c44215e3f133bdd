import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// What a take-over brings and what it costs.
Stack {
    property alias gainKey: gain.textKey
    property alias lossKey: loss.textKey

    Notice { id: gain; icon: "check_circle"; tone: Theme.success }
    Notice { id: loss; icon: "warning"; tone: Theme.warning }
}
