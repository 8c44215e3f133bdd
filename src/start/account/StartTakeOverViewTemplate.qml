import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartTakeOverView {
    newButton: fresh
    takeOverButton: takeOver

    StartPage {
        icon: "phonelink_setup"
        titleKey: "TakeOverDialogTitle"
        leadKey: "StartTakeOverDescription"
        buttons: [
            PrimaryButton { id: takeOver; textKey: "StartTakeOverTakeOverButton" },
            SecondaryButton { id: fresh; textKey: "StartTakeOverNewButton" }
        ]
    }
}
