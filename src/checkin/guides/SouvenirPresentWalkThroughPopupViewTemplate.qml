import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirPresentWalkThroughPopupView {
    closeButton: panel.closeButton
    image: panel.image

    WalkThroughPanel { id: panel; key: "SouvenirWalkThrough-Present"; icons: ["touch_app", "people", "card_giftcard"] }
}
