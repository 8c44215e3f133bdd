import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Home

NewsCategoryNoListWalkThroughPopupView {
    image: picture
    createButton: create
    closeButton: close

    DialogPanel {
        titleKey: "NewsCategoryDialog-WalkThrough-Title"
        buttons: [
            SecondaryButton { id: close; textKey: "HomeArticleDetailWebDialogCloseButton" },
            PrimaryButton { id: create; textKey: "NewsCategoryDialog-ButtonLabel-Create" }
        ]

        Picture {
            id: picture
            width: parent.childWidth
            height: 340
            radius: Theme.radius

            WalkThroughDrawing { anchors.fill: parent; visible: !picture.hasImage }
        }
        BodyText { textKey: "NewsCategoryDialog-WalkThrough-Body"; horizontalAlignment: Text.AlignHCenter }
    }
}
