import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

MyPageHelpView {
    helpButton: help
    beginnerButton: guide
    faqButton: faq
    contactButton: contact
    requestButton: request
    otherContactButton: partners
    tessilsButton: tessils
    copyUserIdButton: copy

    DialogPage {
        titleKey: "MyPageHelpTitle"
        actions: HelpIconButton { id: help }

        ScrollStack {
            MenuCard {
                MyPageButtonViewTemplate { id: guide; icon: "school"; textKey: "MyPageBeginner" }
                MyPageButtonViewTemplate { id: faq; icon: "quiz"; textKey: "MyPageFAQ" }
                MyPageButtonViewTemplate { id: request; icon: "rate_review"; textKey: "MyPageRequest" }
            }
            MenuCard {
                MyPageButtonViewTemplate { id: contact; icon: "mail_outline"; textKey: "MyPageContact"; leaves: true }
                MyPageButtonViewTemplate { id: partners; icon: "storefront"; textKey: "MyPageOtherContact" }
                MyPageButtonViewTemplate { id: tessils; icon: "construction"; textKey: "MyPageTessils"; leaves: true }
            }
            Card {
                padding: Theme.margin
                spacing: Theme.gap

                BodyText { textKey: "MyPageContactAddMessage"; horizontalAlignment: Text.AlignHCenter }
                SecondaryButton { id: copy; icon: "content_copy"; textKey: "MyPageUserIdButtonLabel" }
                CaptionText { textKey: "MyPageUserIdMessage"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
            }
        }
    }
}
