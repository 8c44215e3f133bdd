import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

ContactDialogView {
    id: view

    animator: page.animator
    helpButton: page.helpButton
    description: page.description
    backButton: page.backButton
    nextButton: page.nextButton
    closeButton: page.closeButton
    maskNextButton: page.mask
    inputView: input
    confirmView: confirmation

    component Line: ContactInputFieldView {
        property alias nameKey: caption.textKey

        width: parent.childWidth
        height: pair.height
        field: entry
        brankLabel: entry.placeholderLabel

        Stack {
            id: pair

            FieldLabel { id: caption }
            TextField { id: entry; characterLimit: 100 }
        }
    }

    FormPage {
        id: page
        form: view
        titleKey: "MyPageContactTitle"
        backKey: view.showsInput ? "DialogClose" : "DialogEdit"
        nextKey: view.showsInput ? "DialogConfirm" : "DialogSend"
        closeKey: "DialogClose"
        thanks: ContactDialogEndView {
            width: parent?.width ?? 0
            height: words.height
            description: words.description

            FormThanks { id: words; titleKey: "ContactConfirmDesctiption"; textKey: "MyPageContactSendDesctiption" }
        }

        ContactDialogInputView {
            id: input
            width: parent.childWidth
            height: fields.height
            visible: view.showsInput
            category: choice
            inputContent: message
            inputName: nameLine
            inputReadName: readingLine
            inputEmail: emailLine

            Stack {
                id: fields

                FieldLabel { textKey: "MyPageRequestConfirmCategoryHeadline" }
                CategoryBox { id: choice }
                FieldLabel { textKey: "MyPageRequestConfirmContentHeadline" }
                TextArea { id: message; height: 220; characterLimit: 1000; placeholderKey: "MyPageContactPlaceholder" }
                Line { id: nameLine; nameKey: "MyPageContactName" }
                Line { id: readingLine; nameKey: "MyPageContactReadName" }
                Line { id: emailLine; nameKey: "MyPageContactEmail" }
            }
        }
        ContactDialogConfirmView {
            id: confirmation
            width: parent.childWidth
            height: answers.height
            visible: view.showsConfirm
            category: chosen.label
            content: written.label
            name: sender.label
            readName: reading.label
            email: address.label

            Card {
                id: answers
                padding: Theme.margin
                spacing: Theme.gap

                FormAnswer { id: chosen; nameKey: "MyPageRequestConfirmCategoryHeadline" }
                FormAnswer { id: written; nameKey: "MyPageRequestConfirmContentHeadline" }
                Divider {}
                FormAnswer { id: sender; nameKey: "MyPageContactName" }
                FormAnswer { id: reading; nameKey: "MyPageContactReadName" }
                FormAnswer { id: address; nameKey: "MyPageContactEmail" }
            }
        }
    }
}
