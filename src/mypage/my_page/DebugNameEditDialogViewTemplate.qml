import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Mypage

DebugNameEditDialogView {
    inputView: input
    endView: done
    sendButton: send
    backKeyButton: close

    DialogPanel {
        titleKey: "EditNameLabelTitle"
        buttons: [
            SecondaryButton { id: close; textKey: "DialogClose" },
            PrimaryButton { id: send; visible: input.visible; textKey: "EditNameDialogSendButton" }
        ]

        DebugNameEditDialogInputView {
            id: input
            width: parent.childWidth
            height: fields.height
            inputContent: field

            Stack {
                id: fields
                spacing: Theme.gap

                CaptionText { textKey: "EditNameLabelDescription"; horizontalAlignment: Text.AlignHCenter }
                TextField { id: field; placeholderKey: "OnEditNameLabelMessage"; characterLimit: 12; counter: true }
            }
        }
        DebugNameEditDialogEndView {
            id: done
            visible: false
            width: parent.childWidth
            height: doneText.height
            description: doneText

            BodyText { id: doneText; width: parent.width; textKey: "OnFinishEditNameMessage"; horizontalAlignment: Text.AlignHCenter }
        }
    }
}
