import QtQuick
import Korvel.Platform
import Korvel.Media

TRVPWebViewDialogView {
    webViewBody: page.webBody

    WebDialogPage { id: page }
}
