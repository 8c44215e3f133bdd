import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

// A feature in three steps. The texts are `key` followed by "-Title", "-Step1", "-Step1-Detail", and so on.
DialogPanel {
    id: dialog

    required property string key
    required property var icons
    readonly property alias closeButton: close
    readonly property alias image: picture
    // A screen that is short for its width, as a tablet's, keeps the three steps in sight with less room around them.
    readonly property real inset: height < 1100 ? Theme.gapSmall : Theme.gap

    titleKey: key + "-Title"
    spacing: inset
    buttons: PrimaryButton { id: close; textKey: "CommonDialogButtonClose" }

    // Takes room only once a picture has been given to it.
    Picture {
        id: picture
        visible: hasImage
        width: dialog.content.childWidth
        height: 260
        fillMode: Picture.Fit
    }
    Repeater {
        model: dialog.icons

        Panel {
            id: step

            required property int index
            required property string modelData
            readonly property string key: dialog.key + "-Step" + (index + 1)

            width: dialog.content.childWidth
            height: texts.height + 2 * dialog.inset
            color: Theme.well

            IconDisc {
                id: disc
                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                size: 96
                icon: step.modelData
                tone: [Theme.accentText, Theme.success, Theme.warning][step.index]
            }
            Stack {
                id: texts
                x: disc.x + disc.width + Theme.gap
                y: dialog.inset
                width: parent.width - x - Theme.gapSmall
                spacing: 0

                SmallText { text: "STEP " + (step.index + 1); bold: true; color: disc.tone }
                HeadingText { textKey: step.key }
                CaptionText { textKey: step.key + "-Detail" }
            }
        }
    }
}
