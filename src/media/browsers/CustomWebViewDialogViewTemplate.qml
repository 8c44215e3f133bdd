import QtQuick
import Korvel.Platform
import Korvel.Media

CustomWebViewDialogView {
    webViewBody: page.webBody

    WebDialogPage { id: page }
}
