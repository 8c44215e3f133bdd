import QtQuick
import Korvel.Platform
import Korvel.Media

MoviePlayerWebViewDialogView {
    webViewBody: page.webBody

    WebDialogPage { id: page }
}
