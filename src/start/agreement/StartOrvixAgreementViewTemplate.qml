import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartOrvixAgreementView {
    progressBar: page.progressBar
    termsButton: terms
    policyButton: policy
    pointTermsButton: pointTerms
    agreementButton: agree
    cancelButton: decline

    StartPage {
        id: page
        isFull: true
        icon: "verified_user"
        titleKey: "StartOrvixAgreementTitle"
        leadKey: "StartOrvixAgreementSubtitle"
        buttons: [
            PrimaryButton { id: agree; textKey: "StartOrvixAgreementAgreementButton" },
            TextButton { id: decline; textKey: "StartOrvixAgreementCancelButton"; textColor: Theme.textSecondary }
        ]

        Card {
            color: Theme.ground
            padding: 0
            spacing: 0

            ListRow { id: terms; icon: "description"; textKey: "StartOrvixAgreementTermsButton" }
            ListRow { id: policy; icon: "lock"; textKey: "StartOrvixAgreementPolicyButton" }
            ListRow { id: pointTerms; icon: "stars"; textKey: "StartOrvixAgreementPointTermsButton"; divider: false }
        }
        CaptionText { textKey: "StartOrvixAgreementWarning"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
    }
}
