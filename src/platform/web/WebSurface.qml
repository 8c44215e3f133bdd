import QtQuick
import QtWebEngine
import Korvel.Platform

// The engine's view, which has no public C++ class. It only passes things to and from its page.
WebEngineView {
    id: view

    required property WebPage page
    required property string pageScript
    required property string fingerScript

    function inject(source, world) {
        const script = WebEngine.script()
        script.sourceCode = source
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = world
        userScripts.insert(script)
    }

    function dismiss(request) {
        request.accepted = true
        request.dialogReject()
    }

    anchors.fill: parent
    settings.fullScreenSupportEnabled: true
    settings.showScrollBars: false
    settings.navigateOnDropEnabled: false

    Component.onCompleted: {
        inject(pageScript, WebEngineScript.MainWorld)
        inject(fingerScript, WebEngineScript.ApplicationWorld)
    }
    onNavigationRequested: request => page.decide(request)
    onNewWindowRequested: request => page.openHere(request.requestedUrl)
    onLoadingChanged: info => page.noteLoad(info)
    onJavaScriptConsoleMessage: (level, message) => page.hear(message)
    onRenderProcessTerminated: page.noteCrash()
    onFullScreenRequested: request => {
        request.accept()
        page.setFullScreen(request.toggleOn)
    }
    onJavaScriptDialogRequested: request => {
        request.accepted = true
        page.ask(request.message, request.type !== JavaScriptDialogRequest.DialogTypeAlert,
                 yes => yes ? request.dialogAccept(request.defaultText) : request.dialogReject())
    }
    onContextMenuRequested: request => request.accepted = true
    onTooltipRequested: request => request.accepted = true
    onAuthenticationDialogRequested: request => dismiss(request)
    onColorDialogRequested: request => dismiss(request)
    onFileDialogRequested: request => dismiss(request)

    Connections {
        target: view.page

        function onLoadRequested(url) { view.url = url }
        function onScriptRequested(id, script) { view.runJavaScript(script, result => view.page.answer(id, result)) }
    }
}
