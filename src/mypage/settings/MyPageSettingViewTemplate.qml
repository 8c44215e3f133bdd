import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageSettingView {
    helpButton: help
    quovView: quov
    noticeView: notices
    versionView: version
    appReviweButton: review
    termsButton: terms
    pointTermsButton: pointTerms
    privacyPolicyButton: privacy
    privacyOptionButton: privacyOptions
    licenseButton: license
    deleteAccountButton: deletion
    headerContorollScrollRect: list
    rightHeaderOperationAreaCorrect: 120

    DialogPage {
        titleKey: "MyPageSettingTitle"
        actions: HelpIconButton { id: help }

        ScrollStack {
            id: list
            spacing: Theme.gapSmall

            SectionHeading { textKey: "QUOVLabel" }
            MyPageQUOVViewTemplate { id: quov }
            MyPageNoticeViewTemplate { id: notices }
            SectionHeading { textKey: "MyPageAppInfoLabel" }
            MyPageVersionViewTemplate { id: version }
            MenuCard {
                MyPageButtonViewTemplate { id: review; textKey: "AppReview"; leaves: true }
                MyPageButtonViewTemplate { id: terms; textKey: "Terms" }
                MyPageButtonViewTemplate { id: pointTerms; textKey: "StartOrvixAgreementPointTermsButton" }
                MyPageButtonViewTemplate { id: privacy; textKey: "PrivacyPolicy" }
                MyPageButtonViewTemplate { id: privacyOptions; textKey: "PrivacyOption" }
                MyPageButtonViewTemplate { id: license; textKey: "License" }
            }
            MenuCard {
                MyPageButtonViewTemplate { id: deletion; textKey: "DeleteAccount-Button"; textColor: Theme.dangerText }
            }
        }
    }
}
