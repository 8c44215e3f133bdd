import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInWalkThroughPopupView {
    closeButton: panel.closeButton
    image: panel.image

    WalkThroughPanel { id: panel; key: "SouvenirWalkThrough-CheckIn"; icons: ["map", "place", "card_giftcard"] }
}
