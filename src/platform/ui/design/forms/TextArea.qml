import QtQuick
import Korvel.Platform

// Several lines to type in; longer texts scroll.
InputField {
    id: field

    property alias placeholder: hint.text
    property alias placeholderKey: hint.textKey
    property bool counter: characterLimit > 0
    readonly property alias counterLabel: count

    editor: input
    viewport: scroll
    placeholderLabel: hint
    width: parent?.childWidth ?? parent?.width
    implicitHeight: 280
    opacity: interactable ? 1 : 0.6

    FieldBox {
        active: field.editing
        invalid: field.invalid
    }
    ScrollView {
        id: scroll
        anchors { fill: parent; margins: Theme.gap; topMargin: 20; bottomMargin: field.counter ? 52 : 20 }
        movementType: ScrollView.Clamped
        scrollEnabled: input.implicitHeight > height

        BodyText {
            id: hint
            width: parent.width
            visible: input.length === 0 && input.preeditText === ""
            color: Theme.textMuted
        }
        TextEdit {
            id: input
            width: parent.width
            height: Math.max(implicitHeight, parent.height)
            enabled: field.interactable
            selectByMouse: true
            textFormat: TextEdit.PlainText
            wrapMode: TextEdit.Wrap
            color: Theme.text
            selectionColor: Theme.accent
            font { family: Theme.fontFamily; pixelSize: Theme.fontBody; hintingPreference: Font.PreferNoHinting }
        }
    }
    SmallText {
        id: count
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: Theme.gap; bottomMargin: 14 }
        visible: field.counter
        text: field.text.length + "/" + field.characterLimit
    }
}
