import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media
import Korvel.Books

EpubWebViewDialogView {
    webViewBody: page.webBody

    WebDialogPage { id: page }
}
