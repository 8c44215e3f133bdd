import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

ToolLinksFilterDialogView {
    tagList: chips
    noTags: empty
    closeButton: apply
    backKeyButton: cancel
    tagTemplate: ToolLinksFilterDialogTagView {
        id: tag

        button: chip
        width: chip.width
        height: chip.height

        Chip {
            id: chip
            width: Math.min(implicitWidth, chips.width)
            height: 72
            text: tag.tagName
            selected: tag.isSelected
            borderColor: selected ? Theme.accent : Theme.outline
        }
    }

    DialogPanel {
        titleKey: "ToolRelatedServiceFilterTitle"
        buttons: [
            SecondaryButton { id: cancel; textKey: "DialogCancel" },
            PrimaryButton { id: apply; textKey: "ToolRelatedServiceFilterApply" }
        ]

        Flow { id: chips; width: parent.childWidth; spacing: Theme.gapSmall }
        CenteredText { id: empty; textKey: "ToolRelatedServiceFilterEmpty" }
    }
}
