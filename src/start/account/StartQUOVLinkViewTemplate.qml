import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartQUOVLinkView {
    progressBar: page.progressBar
    linkButton: link
    takeOverButton: takeOver
    skipButton: skip

    StartPage {
        id: page
        icon: "link"
        titleKey: "StartQUOVTitle"
        leadKey: "StartQUOVDescription"
        buttons: [
            PrimaryButton { id: link; textKey: "StartQUOVLinkButton" },
            SecondaryButton { id: takeOver; textKey: "StartQUOVTakeOverButton" },
            TextButton { id: skip; textKey: "StartQUOVSkipButton"; textColor: Theme.textSecondary }
        ]
    }
}
