import QtQuick
import Korvel.Platform

// A single line to type in. Children stand at its right end.
InputField {
    id: field

    default property alias trailing: extras.data
    property alias icon: glyph.name
    property alias placeholder: hint.text
    property alias placeholderKey: hint.textKey
    property alias radius: box.radius
    property alias horizontalAlignment: input.horizontalAlignment
    property bool digitsOnly: false
    property bool counter: false
    readonly property alias counterLabel: count

    editor: input
    placeholderLabel: hint
    width: parent?.childWidth ?? parent?.width
    implicitHeight: Theme.controlHeight
    opacity: interactable ? 1 : 0.6

    FieldBox {
        id: box
        active: field.editing
        invalid: field.invalid
    }
    Icon {
        id: glyph
        x: Theme.gap
        anchors.verticalCenter: parent.verticalCenter
        size: 38
        color: Theme.textMuted
    }
    BodyText {
        id: hint
        anchors.fill: input
        visible: input.displayText === ""
        maxLines: 1
        color: Theme.textMuted
        horizontalAlignment: input.horizontalAlignment
        verticalAlignment: Text.AlignVCenter
    }
    TextInput {
        id: input
        x: field.icon ? glyph.x + glyph.width + 12 : Theme.gap
        width: tail.x - x
        height: parent.height
        clip: true
        enabled: field.interactable
        selectByMouse: true
        verticalAlignment: TextInput.AlignVCenter
        color: Theme.text
        selectionColor: Theme.accent
        font { family: Theme.fontFamily; pixelSize: Theme.fontBody; hintingPreference: Font.PreferNoHinting }
        inputMethodHints: field.digitsOnly ? Qt.ImhDigitsOnly : Qt.ImhNone
        validator: field.digitsOnly ? digits : null

        RegularExpressionValidator {
            id: digits
            regularExpression: /[0-9]*/
        }
    }
    Row {
        id: tail
        anchors { right: parent.right; rightMargin: extras.width > 0 ? Theme.gapTiny : Theme.gap; verticalCenter: parent.verticalCenter }

        SmallText {
            id: count
            width: implicitWidth + Theme.gapSmall
            anchors.verticalCenter: parent.verticalCenter
            visible: field.counter
            horizontalAlignment: Text.AlignRight
            text: field.text.length + "/" + field.characterLimit
        }
        Row {
            id: extras
            anchors.verticalCenter: parent.verticalCenter
        }
    }
}
