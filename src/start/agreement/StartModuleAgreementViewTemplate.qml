import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartModuleAgreementView {
    nextButton: retry

    StartPage {
        icon: retry.visible ? "cloud_off" : "fact_check"
        titleKey: "StartAgreementExplanationTitle"
        leadKey: retry.visible ? "StartModuleAgreementFailed" : "StartModuleAgreementWaiting"
        buttons: PrimaryButton { id: retry; icon: "refresh"; textKey: "StartModuleAgreementRetry" }
    }
}
