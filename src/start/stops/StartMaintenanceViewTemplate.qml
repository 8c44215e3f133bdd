import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartMaintenanceView {
    clodeButton: close
    description: page.leadLabel
    copyIdButton: support.copyIdButton
    faqButton: support.faqButton

    StartPage {
        id: page
        icon: "construction"
        tone: Theme.warning
        titleKey: "StartMaintenanceTitle"
        buttons: PrimaryButton { id: close; textKey: "StartMaintenanceCloseButton" }

        SupportLinks { id: support }
    }
}
