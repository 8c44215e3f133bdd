import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartNotificationDescriptionView {
    progressBar: page.progressBar
    startButton: start

    StartPage {
        id: page
        icon: "notifications_active"
        titleKey: "StartNotificationTitle"
        leadKey: "StartNotificationDescription"
        buttons: PrimaryButton { id: start; textKey: "StartNotificationStartText" }
    }
}
