import QtQuick
import Korvel.Platform
import Korvel.Articles

FriendWalkThroughPopupView {
    image: picture
    backKeyButton: close

    component Person: Rectangle {
        width: 136
        height: width
        radius: width / 2

        Icon { anchors.centerIn: parent; name: "person"; size: 88 }
    }
    component Step: Row {
        property alias icon: glyph.name
        property alias textKey: words.textKey

        width: parent.childWidth
        spacing: Theme.gapSmall

        Icon { id: glyph; size: 40; color: Theme.accentText }
        BodyText { id: words; width: parent.width - x; fontSize: 26 }
    }

    DialogPanel {
        titleKey: "FriendWalkThrough-Title"
        buttons: PrimaryButton { id: close; textKey: "CommonDialogButtonClose" }

        Picture {
            id: picture
            width: parent.childWidth
            height: 260
            fillMode: Picture.Fit

            Panel {
                anchors.fill: parent
                visible: !picture.hasImage
                color: Theme.alpha(Theme.accent, 0.13)

                Row {
                    anchors.centerIn: parent
                    spacing: Theme.gapLarge

                    Person { color: Theme.accent }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter

                        Icon { name: "card_giftcard"; size: 64; color: Theme.warning }
                        Icon { name: "sync_alt"; size: 64 }
                    }
                    Person { color: Theme.success }
                }
            }
        }
        Step { icon: "search"; textKey: "FriendWalkThrough-Find" }
        Step { icon: "people"; textKey: "FriendWalkThrough-Follow" }
        Step { icon: "card_giftcard"; textKey: "FriendWalkThrough-Present" }
    }
}
