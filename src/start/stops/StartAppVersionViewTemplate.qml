import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartAppVersionView {
    storeButton: store
    skipButton: skip
    infoText: info
    copyIdButton: support.copyIdButton
    faqButton: support.faqButton

    StartPage {
        isFull: true
        icon: "system_update"
        titleKey: "StartAppVersionTitle"
        leadKey: "StartAppVersionDescription"
        buttons: [
            PrimaryButton { id: store; textKey: "StartAppVersionStoreButton" },
            TextButton { id: skip; textKey: "StartAppVersionSkipButton"; textColor: Theme.textSecondary }
        ]

        Card {
            visible: info.text !== ""
            color: Theme.ground

            CaptionText { id: info }
        }
        SupportLinks { id: support }
    }
}
