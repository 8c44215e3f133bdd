import QtQuick
import Korvel.Platform
import Korvel.Media

WebViewDialogView {
    webViewBody: page.webBody

    WebDialogPage { id: page }
}
