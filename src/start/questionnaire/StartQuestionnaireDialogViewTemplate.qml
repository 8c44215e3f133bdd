import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartQuestionnaireDialogView {
    textQuestion: question
    textInstruction: instruction
    textFootnote: bonus.label
    textButtonSkip: skip.label
    buttonSend: send
    buttonSkip: skip
    backKeyButton: skip
    multiChoiceImageView: pictureBody
    multiChoiceTextView: textBody
    freeArea: free
    freeAreaDiscriptionText: freeCaption
    freeAreaInputField: freeText

    DialogPanel {
        id: dialog
        panelWidth: 690
        padding: 30
        buttons: [
            SecondaryButton { id: skip },
            PrimaryButton { id: send; textKey: "QuestionnaireButtonTextSend" }
        ]

        Stack {
            spacing: Theme.gapTiny

            CaptionText { textKey: "QuestionnaireHeading"; bold: true; color: Theme.accentText; horizontalAlignment: Text.AlignHCenter }
            TitleText { id: question; horizontalAlignment: Text.AlignHCenter }
            CaptionText { id: instruction; textKey: "QuestionnaireInstructionMultiChoiceAllowed"; horizontalAlignment: Text.AlignHCenter }
        }
        StartQuestionnaireMultiChoiceImageView {
            id: pictureBody
            width: parent.childWidth
            height: tiles.height
            visible: false
            parentChoices: tiles

            choiceTemplate: StartQuestionnaireChoiceImage {
                id: pictureChoice
                width: (tiles.width - tiles.spacing) / 2
                height: 230
                button: tile
                rawImageDisplay: tile.picture
                textName: tile.label

                PictureTile { id: tile; picked: pictureChoice.isClicked }
            }

            Grid { id: tiles; width: parent.width; columns: 2; spacing: Theme.gapSmall }
        }
        StartQuestionnaireMultiChoiceTextView {
            id: textBody
            width: parent.childWidth
            height: texts.height
            visible: false
            parentChoices: rows
            rawImageBanner: banner

            choiceTemplate: StartQuestionnaireChoiceText {
                id: textChoice
                width: rows.width
                height: caption.height + Theme.margin
                button: row
                textContent: caption

                Button {
                    id: row
                    anchors.fill: parent

                    Panel { anchors.fill: parent; color: textChoice.isClicked ? Theme.selected : Theme.ground }
                    PressWash { radius: Theme.radius }
                    Icon {
                        id: mark
                        x: Theme.gap
                        anchors.verticalCenter: parent.verticalCenter
                        size: 40
                        color: textChoice.isClicked ? Theme.accentText : Theme.textMuted
                        name: textBody.isSingleChoice ? (textChoice.isClicked ? "radio_button_checked" : "radio_button_unchecked")
                                                      : (textChoice.isClicked ? "check_box" : "check_box_outline_blank")
                    }
                    BodyText {
                        id: caption
                        anchors { left: mark.right; right: parent.right; margins: Theme.gapSmall; verticalCenter: parent.verticalCenter }
                    }
                }
            }

            Stack {
                id: texts

                Thumbnail {
                    id: banner
                    height: Math.min(width / (hasImage ? aspect : 3), dialog.height * 0.16)
                    fillMode: Picture.Fit
                    radius: Theme.radius
                }
                Stack { id: rows; spacing: Theme.gapTiny }
            }
        }
        Stack {
            id: free
            spacing: Theme.gapTiny

            FieldLabel { id: freeCaption }
            TextArea { id: freeText; height: 130; counter: false }
        }
        Notice { id: bonus; icon: "stars"; tone: Theme.warning }
    }
}
