import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Footer

FooterView {
    id: view

    component ArchiveTab: FooterArchiveButtonView {
        width: archiveFace.implicitWidth + parent.spare
        height: parent.height
        implicitWidth: archiveFace.implicitWidth
        label: archiveFace.label

        SubTabFace { id: archiveFace }
    }
    component BookTab: FooterBookButtonView {
        width: parent.childWidth
        height: parent.height
        label: bookFace.label

        SubTabFace { id: bookFace }
    }

    homeButton: home
    movieButton: movie
    archiveButton: archive
    tessilButton: note
    openMenuButton: menuTab
    archiveFooter: archiveBar
    bookFooter: bookBar
    categoriesFooter: categories
    archiveMenuFooter: backBar
    archiveMenuFooterBackButton: back
    scheduleBannerContainer: bannerSlot
    scheduleBanner: banner
    extensionFooter: menu
    backgroundBlockerOpenedMenu: blocker
    swipeRect: swipe
    // The menu follows the finger at about half its pace.
    swipeThresholdToCloseFooterEx: -64
    footerBaseHeight: Theme.barHeight
    archiveFooterBaseHeight: 76
    bookFooterBaseHeight: 76
    categoryFooterBaseHeight: 76

    // It lies over the foot of the feed.
    InputBlocker {
        id: bannerSlot
        anchors { bottom: parent.bottom; bottomMargin: bars.height * view.footerScale }
        visible: false
        width: view.width
        height: (banner.height + 2 * Theme.gapTiny) * view.footerScale

        Rectangle { anchors.fill: parent; color: Theme.bar }
        ScheduleBanner {
            id: banner
            anchors.centerIn: parent
            width: view.width - 2 * Theme.gapSmall
            height: 112
            scale: view.footerScale
        }
    }
    Button {
        id: blocker
        // The footer's layer may shrink back to its strip before the menu has closed.
        anchors.bottom: parent.bottom
        visible: false
        width: view.width
        height: view.parent.parent.height
        swallowsDrags: true

        Rectangle { anchors.fill: parent; color: Theme.ink }
    }
    SideClampableScrollRect {
        id: swipe
        anchors.bottom: parent.bottom
        width: view.width
        height: bars.height * view.footerScale + view.extensionFooterHeight * view.menuOpenness
        clampedTop: true
        clampedBottom: true

        Item {
            anchors.fill: parent

            Rectangle { anchors.fill: parent; color: Theme.bar }
            Column {
                id: bars
                width: view.width / scale
                height: view.footerBaseHeight + (archiveBar.visible ? archiveBar.height : 0)
                        + (categories.visible ? categories.height : 0)
                scale: view.footerScale
                transformOrigin: Item.TopLeft

                FooterCategoryBar {
                    id: categories
                    width: bars.width
                    height: view.categoryFooterBaseHeight

                    Rectangle { z: -1; anchors.fill: parent; color: Theme.panel }
                }
                FooterArchiveView {
                    id: archiveBar
                    width: bars.width
                    height: view.archiveFooterBaseHeight
                    topButton: archiveTop
                    charaButton: chara
                    mechaButton: mecha
                    otherButton: other
                    sdButton: sd

                    Rectangle { anchors.fill: parent; color: Theme.panel }
                    Row {
                        readonly property real spare: (width - [archiveTop, chara, mecha, other, sd].reduce(
                            (sum, tab) => sum + tab.implicitWidth, 0)) / 5

                        anchors.fill: parent

                        ArchiveTab { id: archiveTop }
                        ArchiveTab { id: chara }
                        ArchiveTab { id: mecha }
                        ArchiveTab { id: other }
                        ArchiveTab { id: sd }
                    }
                }
                FooterBookView {
                    id: bookBar
                    visible: false
                    width: bars.width
                    height: view.bookFooterBaseHeight
                    topButton: bookTop
                    historyButton: history
                    favoriteButton: favorite
                    allButton: all

                    EvenRow {
                        height: parent.height
                        spacing: 0

                        BookTab { id: bookTop }
                        BookTab { id: history }
                        BookTab { id: favorite }
                        BookTab { id: all }
                    }
                }
                Item {
                    width: bars.width
                    height: view.footerBaseHeight

                    EvenRow {
                        visible: !backBar.visible
                        height: parent.height
                        spacing: 0

                        FooterTab { id: home; icon: "home" }
                        FooterTab { id: movie; icon: "ondemand_video" }
                        FooterTab { id: archive; icon: "collections_bookmark" }
                        FooterTab { id: note; icon: "auto_stories"; visible: false }
                        FooterTab { id: menuTab; icon: selected ? "close" : "apps" }
                    }
                    Item {
                        id: backBar
                        anchors.fill: parent
                        visible: false

                        TextButton {
                            id: back
                            x: Theme.gapTiny
                            anchors.verticalCenter: parent.verticalCenter
                            icon: "arrow_back"
                            textKey: "FooterBackToHome"
                            textColor: Theme.text
                        }
                    }
                }
            }
            Divider {}
            Rectangle { anchors.fill: menu; color: Theme.ink }
            FooterExtensionMenu {
                id: menu
                y: bars.height * view.footerScale
                visible: blocker.visible
                width: view.width
                height: view.extensionFooterHeight
                opacity: view.menuOpenness
                enabled: false
            }
        }
    }
}
