import QtQuick
import Korvel.Platform
import Korvel.Legacy

DebugWebViewDialogView {
    closeButton: page.closeButton
    buttonListParent: list.stack
    buttonTemplate: DebugWebViewButtonView {
        button: row
        label: row.label
        width: parent?.childWidth
        height: row.height

        ListRow { id: row; icon: "language" }
    }

    DebugPage {
        id: page
        titleKey: "DebugMenu-testWebView"

        ScrollStack { id: list; padding: 0; spacing: 0 }
    }
}
