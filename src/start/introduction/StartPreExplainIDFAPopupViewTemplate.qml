import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartPreExplainIDFAPopupView {
    progressBar: page.progressBar
    detailButton: detail
    nextButton: next

    StartPage {
        id: page
        icon: "privacy_tip"
        titleKey: "StartIDFATitle"
        leadKey: "StartIDFARecommend"
        buttons: [
            PrimaryButton { id: next; textKey: "StartIDFANextButton" },
            TextButton { id: detail; textKey: "StartIDFADetailButton" }
        ]
    }
}
