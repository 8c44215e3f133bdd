import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

StartBirthdayInputView {
    progressBar: page.progressBar
    sendButton: send
    skipButton: skip
    buttonBirthdayRoot: dateField
    textNativeValueYear: year.label
    textNativeValueMonth: month.label
    textNativeValueDay: day.label

    component DatePart: Row {
        property alias boxWidth: box.width
        property alias unitKey: unit.textKey
        readonly property alias label: number

        spacing: Theme.gapSmall

        Item {
            id: box
            width: 112
            height: Theme.rowHeight

            FieldBox {}
            TitleText { id: number; anchors.centerIn: parent }
            TitleText { anchors.centerIn: parent; visible: number.text === ""; text: "–"; color: Theme.textMuted }
        }
        BodyText { id: unit; anchors.verticalCenter: parent.verticalCenter; color: Theme.textSecondary }
    }

    StartPage {
        id: page
        icon: "cake"
        titleKey: "StartBirthdayInputTitle"
        leadKey: "StartBirthdayInputDescription"
        buttons: [
            PrimaryButton { id: send; textKey: "StartBirthdayInputSendButton" },
            TextButton { id: skip; textKey: "StartBirthdayInputSkipButton"; textColor: Theme.textSecondary }
        ]

        DefaultButton {
            id: dateField
            width: parent.childWidth
            height: Theme.rowHeight

            Row {
                anchors.centerIn: parent
                spacing: Theme.gap

                DatePart { id: year; boxWidth: 176; unitKey: "StartBirthdayInputYear" }
                DatePart { id: month; unitKey: "StartBirthdayInputMonth" }
                DatePart { id: day; unitKey: "StartBirthdayInputDay" }
            }
        }
    }
}
