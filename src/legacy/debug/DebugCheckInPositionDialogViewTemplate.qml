import QtQuick
import Korvel.Platform
import Korvel.Legacy

DebugCheckInPositionDialogView {
    closeButton: page.closeButton
    latitudeField: latitude
    longitudeField: longitude
    searchButton: search
    resultText: result

    DebugPage {
        id: page
        titleKey: "DebugCheckInPositionTitle"

        ScrollStack {
            padding: Theme.margin
            spacing: Theme.gapSmall

            FieldLabel { textKey: "DebugCheckInPositionLatitude" }
            TextField { id: latitude; placeholder: "35.6812" }
            FieldLabel { textKey: "DebugCheckInPositionLongitude" }
            TextField { id: longitude; placeholder: "139.7671" }
            Gap { size: Theme.gapTiny }
            PrimaryButton { id: search; icon: "search"; textKey: "DebugCheckInPositionSearch" }
            Gap { size: Theme.gapTiny }
            Card {
                BodyText { id: result; markup: true; textKey: "DebugCheckInPositionHint" }
            }
        }
    }
}
