import QtQuick
import Korvel.Platform
import Korvel.Legacy

DebugMenuDialogView {
    closeButton: page.closeButton

    DebugPage {
        id: page
        titleKey: "DebugMenuTitle"

        ScrollStack {
            padding: Theme.margin
            spacing: Theme.gap

            Notice { textKey: "DebugMenuNote" }
            Grid {
                id: grid
                width: parent.childWidth
                columns: 2
                spacing: Theme.gapSmall

                Repeater {
                    model: ["apiTest", "accountReset", "debugBilling", "billing", "recommendTag", "idfaTest",
                        "testWebView", "openBookTop", "tessilsNote", "checkLocation", "homeOmiyageBannerReset",
                        "webViewCookiesClear", "quovRegister", "quovCancellation"]

                    SecondaryButton {
                        required property string modelData

                        width: (grid.width - grid.spacing) / 2
                        compact: true
                        textKey: "DebugMenu-" + modelData
                    }
                }
            }
            Card {
                Switch { textKey: "DebugMenu-customViewToggle" }
                TextField { placeholderKey: "DebugMenu-customViewUrl" }
                SecondaryButton { compact: true; textKey: "DebugMenu-customView" }
            }
            Card {
                Switch { textKey: "DebugMenu-fpsToggle" }
                TextField { placeholderKey: "DebugMenu-fpsText"; digitsOnly: true }
                SecondaryButton { compact: true; textKey: "DebugMenu-fps" }
                TextField { placeholderKey: "DebugMenu-scrollAccFactor" }
            }
            Card {
                TextField { placeholderKey: "DebugMenu-testRankNow"; digitsOnly: true }
                TextField { placeholderKey: "DebugMenu-testRankNext"; digitsOnly: true }
                SecondaryButton { compact: true; textKey: "DebugMenu-testRankUp" }
            }
            Card {
                FieldLabel { textKey: "DebugMenu-screenSwap" }
                SelectBox { options: ["Home", "MovieList", "Archive"] }
                FieldLabel { textKey: "DebugMenu-imageSwap" }
                SelectBox { options: ["1", "2", "3"] }
                SecondaryButton { compact: true; textKey: "DebugMenu-testPopUp" }
            }
            Card {
                CaptionText { textKey: "DebugMenu-deviceInfo" }
                SecondaryButton { compact: true; textKey: "DebugMenu-getDeviceInfo" }
            }
        }
    }
}
