import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

RequestDialogView {
    id: view

    animator: page.animator
    helpButton: page.helpButton
    title: page.titleLabel
    description: page.description
    backButton: page.backButton
    nextButton: page.nextButton
    closeButton: page.closeButton
    maskNextButton: page.mask
    noSelectedButton: explain
    inputView: input
    confirmView: confirmation
    links: elsewhere
    faqButton: faq
    tessilsButton: tessils
    sendingView: sending
    sendingAnimator: flight

    FormPage {
        id: page
        form: view
        backKey: view.showsInput ? "HomeArticleDetailWebDialogBackButton" : "MyPageRequestDialogEdit"
        nextKey: view.showsInput ? "MyPageRequestDialogConfirm" : "MyPageRequestDialogSend"
        closeKey: "MyPageRequestDialogClose"
        thanks: RequestDialogEndView {
            width: parent?.width ?? 0
            height: words.height
            title: words.title
            description: words.description

            FormThanks { id: words; titleKey: "MyPageRequestSendTitle"; textKey: "MyPageRequestSendDesctiption" }
        }

        RequestDialogInputView {
            id: input
            width: parent.childWidth
            height: fields.height
            visible: view.showsInput
            category: choice
            inputContent: message

            Stack {
                id: fields

                FieldLabel { textKey: "MyPageRequestConfirmCategoryHeadline" }
                CategoryBox { id: choice }
                FieldLabel { textKey: "MyPageRequestConfirmContentHeadline" }
                TextArea { id: message; height: 320; characterLimit: 1000 }
            }
        }
        RequestDialogConfirmView {
            id: confirmation
            width: parent.childWidth
            height: answers.height
            visible: view.showsConfirm
            category: chosen.label
            content: written.label

            Card {
                id: answers
                padding: Theme.margin
                spacing: Theme.gap

                FormAnswer { id: chosen; nameKey: "MyPageRequestConfirmCategoryHeadline" }
                Divider {}
                FormAnswer { id: written; nameKey: "MyPageRequestConfirmContentHeadline" }
            }
        }
        Card {
            id: elsewhere

            CaptionText { textKey: "MyPageRequestFAQDesctiption" }
            EvenRow {
                OutlineButton { id: faq; compact: true; textKey: "MyPageRequestFAQButtonText"; trailingIcon: "open_in_new" }
                OutlineButton { id: tessils; compact: true; textKey: "MyPageRequestTessilsText"; trailingIcon: "open_in_new" }
            }
        }
    }
    DefaultButton { id: explain; parent: page.mask; anchors.fill: parent; visible: view.incomplete }
    Scrim {
        id: sending
        visible: false
        color: Theme.ground

        Animator {
            id: flight

            AnimatorState { name: "wait"; unless: "IsEnd"; to: 0 }
            AnimatorState { name: "leave"; when: "IsEnd"; duration: 600; ease: Ease.InQuad; next: "end" }
            AnimatorState { name: "end"; from: 1; duration: 1 }
        }
        Icon {
            anchors { centerIn: parent; horizontalCenterOffset: 480 * flight.value; verticalCenterOffset: -340 - 280 * flight.value }
            name: "send"
            size: 144
            rotation: -30
            color: Theme.accentText
        }
        HeadingText { anchors { centerIn: parent; verticalCenterOffset: -220 } textKey: "MyPageRequestSending" }
    }
}
