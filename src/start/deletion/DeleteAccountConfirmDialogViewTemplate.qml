import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

DeleteAccountConfirmDialogView {
    deleteButton: remove
    boxTessils: tessils
    helpButton: help

    DialogPage {
        titleKey: "DeleteAccount-Explanation-Title"
        actions: HelpIconButton { id: help }

        ScrollStack {
            Notice { icon: "warning"; tone: Theme.dangerText; textKey: "DeleteAccount-Caution-Text" }
            Card {
                HeadingText { textKey: "DeleteAccount-Explanation-Sub-Title" }
                BodyText { textKey: "DeleteAccount-Explanation-Text"; color: Theme.textSecondary }
            }
            Card {
                id: tessils
                HeadingText { textKey: "DeleteAccount-Tessils-Sub-Title" }
                BodyText { textKey: "DeleteAccount-Tessils-Text"; color: Theme.textSecondary }
            }
            Gap { size: Theme.gapTiny }
            BodyText { textKey: "DeleteAccount-Click-Below"; horizontalAlignment: Text.AlignHCenter }
            DangerButton { id: remove; textKey: "DeleteAccount-Button-OK" }
            CaptionText { textKey: "DeleteAccount-Cancel-Warning"; color: Theme.dangerText; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
