import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartAgreementExplanationView {
    progressBar: page.progressBar
    progressBarSettings { current: 1; max: 3 }
    sendButton: send

    StartPage {
        id: page
        icon: "fact_check"
        titleKey: "StartAgreementExplanationTitle"
        leadKey: "StartAgreementExplanationBody"
        buttons: PrimaryButton { id: send; textKey: "StartAgreementExplanationButton" }
    }
}
