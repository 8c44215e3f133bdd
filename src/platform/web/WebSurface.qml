import QtQuick
import QtWebEngine
import Korvel.Platform

// The engine's view, which has no public C++ class. It only passes things to and from its page, which hears each of the
// engine's channels by its row in the table of channels.
WebEngineView {
    id: view

    required property WebPage page
    required property string pageScript

    anchors.fill: parent
    settings.showScrollBars: false

    Component.onCompleted: {
        const script = WebEngine.script()
        script.sourceCode = pageScript
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = WebEngineScript.MainWorld
        userScripts.insert(script)
    }

    Connections {
        target: view.page

        function onLoadRequested(url) { view.url = url }
        function onScriptRequested(id, script) { view.runJavaScript(script, result => view.page.answer(id, result)) }
    }
}
