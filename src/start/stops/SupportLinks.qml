import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Start

// The way to the support desk, for a user who cannot get into the app.
Stack {
    readonly property alias copyIdButton: copy
    readonly property alias faqButton: contact

    topPadding: Theme.gapSmall

    CaptionText { visible: copy.visible; textKey: "MyPageContactAddMessage"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
    EvenRow {
        OutlineButton { id: copy; compact: true; icon: "content_copy"; textKey: "CommonCopyUserId" }
        OutlineButton { id: contact; compact: true; icon: "mail_outline"; textKey: "MyPageContactTitle" }
    }
}
