import QtQuick
import Korvel.Platform
import Korvel.Shell

// The thanks that follow a sent form: a mark, a title and a text, all fixed.
Stack {
    property alias titleKey: heading.textKey
    property alias textKey: body.textKey
    readonly property alias title: heading
    readonly property alias description: body

    padding: Theme.gapLarge
    spacing: Theme.gap

    Icon { anchors.horizontalCenter: parent.horizontalCenter; name: "mark_email_read"; size: 160; color: Theme.success }
    TitleText { id: heading; horizontalAlignment: Text.AlignHCenter }
    BodyText { id: body; color: Theme.textSecondary; horizontalAlignment: Text.AlignHCenter }
}
