import QtQuick
import Korvel.Platform
import Korvel.Media

CommonWebViewDialogView {
    webViewBody: page.webBody

    WebDialogPage { id: page }
}
