import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Checkin

SouvenirCheckInNotificationPopupDialogView {
    spotName: name
    spotImage: picture
    checkInMarquee: marquee.label
    checkInButton: checkIn
    closeButton: close

    DialogPanel {
        CenteredText { textKey: "SouvenirNotification-Message"; bold: true; color: Theme.accentText }
        Thumbnail { id: picture; icon: "place"; radius: Theme.radius }
        TitleText { id: name; maxLines: 2; horizontalAlignment: Text.AlignHCenter }
        Stack {
            spacing: Theme.gapTiny

            Callout { id: marquee }
            PrimaryButton { id: checkIn; icon: "place"; textKey: "SouvenirDetail-SpotContent-CheckInButtonLabel" }
        }
        Stack {
            spacing: Theme.gapTiny

            CaptionText { textKey: "SouvenirNotification-CloseButtonMarquee"; horizontalAlignment: Text.AlignHCenter }
            SecondaryButton { id: close; textKey: "SouvenirNotification-CloseButtonLabel" }
        }
    }
}
