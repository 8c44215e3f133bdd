import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Archive

AnimeListDialogView {
    snapScrollView: pager
    publishOrderTabButton: publishTab
    storyOrderTabButton: storyTab
    publishOrderList: byRelease
    storyOrderList: byStory
    openAgePopupButtonContainer: jumpBar
    openAgePopupButton: jump
    ageSelectionPopupView: ages
    posterExpandPopupView: enlarged
    headerContorollScrollRect: byRelease.list
    headerContorollScrollRectParent: page

    DialogPage {
        id: page

        titleKey: "FooterMenuAnimeList"
        aboveFooter: Rectangle {
            id: jumpBar

            width: parent.width
            height: 90
            color: Theme.panel

            PrimaryButton { id: jump; anchors.centerIn: parent; width: 400; compact: true; icon: "event"; textKey: "AnimeListJumpButton" }
        }

        TabRow {
            id: tabs

            TabButton { id: publishTab; textKey: "AnimeListPublishOrderTab" }
            TabButton { id: storyTab; textKey: "AnimeListStoryOrderTab" }
        }
        BaseSnapScrollView {
            id: pager

            anchors { fill: parent; topMargin: tabs.height }

            Row {
                AnimeWorks { id: byRelease; width: pager.width; height: pager.height }
                AnimeWorks { id: byStory; width: pager.width; height: pager.height }
            }
        }
    }
    AgeSelectionPopupView {
        id: ages

        publishOrderOptionsParent: decades
        storyOrderOptionsParent: years
        closeButton: cancel
        optionTemplate: DecadeSelectionButton {
            button: option
            width: parent.childWidth
            height: option.height

            OutlineButton { id: option; width: parent.width }
        }
        anchors.fill: parent

        DialogPanel {
            titleKey: "AnimeListJumpButton"
            panelWidth: 520
            buttons: SecondaryButton { id: cancel; textKey: "DialogCancel" }

            Stack { id: decades }
            Stack { id: years }
        }
    }
    PosterExpandPopupView {
        id: enlarged

        posterImage: poster
        closeButton: dismiss
        anchors.fill: parent

        Scrim { color: Theme.alpha(Theme.ink, 0.94) }
        Picture { id: poster; anchors { fill: parent; margins: Theme.gapLarge; topMargin: 130; bottomMargin: 130 } }
        Button {
            id: dismiss

            anchors.fill: parent

            Icon { anchors { top: parent.top; right: parent.right; margins: Theme.gapLarge } name: "close"; size: 56 }
        }
    }
}
