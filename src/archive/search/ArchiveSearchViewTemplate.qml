import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

ArchiveSearchView {
    component Filter: ArchiveSeriesSearchFilterTextView {
        button: tab
        width: parent.childWidth
        height: tab.height

        TabButton { id: tab; width: parent.width }
    }

    inputTextSearch: field
    buttonSearch: search
    buttonClear: clear
    sceneMask: mask
    content: body
    notFoundText: nothing
    footerRect: barRoom
    filters: [characterTab, mechaTab, otherTab, sdTab]
    results: [characters, mechas, others, sds]

    Item {
        anchors.fill: parent
        opacity: motion.value

        OpenCloseAnimator { id: motion }
        Button {
            id: mask

            anchors { left: parent.left; right: parent.right; top: head.bottom; bottom: barRoom.top }

            Rectangle { anchors.fill: parent; color: Theme.scrim }
        }
        InputBlocker {
            id: body

            anchors.fill: mask

            Rectangle { anchors.fill: parent; color: Theme.ground }
            TabRow {
                Filter { id: characterTab; textLocalizationKey: "ArchiveSearchFilterCharacter" }
                Filter { id: mechaTab; textLocalizationKey: "ArchiveSearchFilterMecha" }
                Filter { id: otherTab; textLocalizationKey: "ArchiveSearchFilterOther" }
                Filter { id: sdTab; textLocalizationKey: "ArchiveSearchFilterSd" }
            }
            ArchiveHitGrid { id: characters }
            ArchiveHitGrid { id: mechas }
            ArchiveHitGrid { id: others }
            ArchiveHitGrid { id: sds }
            EmptyState { id: nothing; y: 200; icon: "search_off"; textKey: "ArchiveNotFound" }
        }
        Rectangle {
            id: head

            width: parent.width
            height: Theme.barHeight
            color: Theme.bar

            SearchField {
                id: field

                x: Theme.gap
                anchors.verticalCenter: parent.verticalCenter
                width: search.x - x - Theme.gapSmall
                height: 68
                placeholderKey: "ArchiveSearchInputFieldPlaceHolder"

                IconButton { id: clear; size: 64; icon: "cancel"; iconColor: Theme.textMuted }
            }
            PrimaryButton {
                id: search

                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                compact: true
                textKey: "ArchiveSearchSubmit"
            }
        }
        Item { id: barRoom; anchors.bottom: parent.bottom; width: parent.width }
        DialogFooterBar { anchors.bottom: parent.bottom }
    }
}
