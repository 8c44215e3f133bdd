import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartAgreementExplanationView {
    progressBar: page.progressBar
    sendButton: send

    StartPage {
        id: page
        icon: "fact_check"
        titleKey: "StartAgreementExplanationTitle"
        leadKey: "StartAgreementExplanationBody"
        buttons: PrimaryButton { id: send; textKey: "StartAgreementExplanationButton" }
    }
}
