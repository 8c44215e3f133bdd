import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartServiceEndedView {
    linkButton: link
    title: page.titleLabel
    description: page.leadLabel
    linkButtonText: link.label

    StartPage {
        id: page
        icon: "auto_awesome"
        buttons: PrimaryButton { id: link; trailingIcon: "open_in_new" }
    }
}
