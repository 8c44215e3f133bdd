import QtQuick
import Korvel.Platform
import Korvel.Shell
import Korvel.Media

// A web page above the back and close bar. Set `hasHeader` for a title.
DialogPage {
    readonly property alias webBody: web

    hasHeader: false

    WebBody { id: web }
}
