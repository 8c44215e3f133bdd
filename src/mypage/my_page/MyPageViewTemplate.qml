import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageView {
    helpButton: help
    userInfoView: user
    nowPoint: points
    nowCoin: coins
    pointTimeStamp: stamp
    quovView: quov
    noticeView: notices
    versionView: version
    missionButton: missions
    passbookButton: passbook
    requestButton: request
    faqButton: faq
    contactButton: contact
    termsButton: terms
    privacyOptionButton: privacyOptions
    privacyPolicyButton: privacy
    fondButton: fund
    specifiedButton: specified
    licenseButton: license
    updateButton: update
    headerContorollScrollRect: list
    rightHeaderOperationAreaCorrect: 120

    Rectangle { anchors.fill: parent; color: Theme.ground }
    ScrollStack {
        id: list
        anchors.topMargin: header.height
        spacing: Theme.gapSmall

        MyPageUserInfoViewTemplate {
            id: user

            Divider {}
            EvenRow {
                TitleText { id: points; horizontalAlignment: Text.AlignHCenter }
                TitleText { id: coins; horizontalAlignment: Text.AlignHCenter }
            }
            SmallText { id: stamp; horizontalAlignment: Text.AlignHCenter }
        }
        MenuCard {
            MyPageButtonViewTemplate { id: missions; icon: "flag"; textKey: "MyPagePointMissionList" }
            MyPageButtonViewTemplate { id: passbook; icon: "receipt_long"; textKey: "MyPagePassbook" }
        }
        SectionHeading { textKey: "QUOVLabel" }
        MyPageQUOVViewTemplate { id: quov }
        MyPageNoticeViewTemplate { id: notices }
        SectionHeading { textKey: "MyPageSupportLabel" }
        MenuCard {
            MyPageButtonViewTemplate { id: request; textKey: "MyPageRequest" }
            MyPageButtonViewTemplate { id: faq; textKey: "MyPageFAQ" }
            MyPageButtonViewTemplate { id: contact; textKey: "MyPageContact" }
        }
        SectionHeading { textKey: "MyPageAppInfoLabel" }
        MyPageVersionViewTemplate { id: version }
        MenuCard {
            MyPageButtonViewTemplate { id: update; textKey: "MyPageUpdate" }
            MyPageButtonViewTemplate { id: terms; textKey: "Terms" }
            MyPageButtonViewTemplate { id: privacyOptions; textKey: "PrivacyOption" }
            MyPageButtonViewTemplate { id: privacy; textKey: "PrivacyPolicy" }
            MyPageButtonViewTemplate { id: fund; textKey: "Fond" }
            MyPageButtonViewTemplate { id: specified; textKey: "Specified" }
            MyPageButtonViewTemplate { id: license; textKey: "License" }
        }
    }
    HeaderBar { id: header; textKey: "MyPageTitle"; HelpIconButton { id: help } }
}
