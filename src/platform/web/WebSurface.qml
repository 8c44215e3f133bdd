import QtQuick
import QtWebEngine
import Korvel.Platform

// The engine's view, which has no public C++ class. It only passes things to and from its page: each of the engine's
// channels goes to the page's one decision for it, listed in its table of channels.
WebEngineView {
    id: view

    required property WebPage page
    required property string pageScript
    required property string fingerScript
    required property string clipboardScript

    function inject(source, world, inFrames) {
        const script = WebEngine.script()
        script.sourceCode = source
        script.injectionPoint = WebEngineScript.DocumentCreation
        script.worldId = world
        script.runsOnSubFrames = inFrames
        userScripts.insert(script)
    }

    anchors.fill: parent
    settings.showScrollBars: false

    Component.onCompleted: {
        inject(pageScript, WebEngineScript.MainWorld, false)
        inject(fingerScript, WebEngineScript.ApplicationWorld, false)
        inject(clipboardScript, WebEngineScript.ApplicationWorld, true)
    }
    onJavaScriptConsoleMessage: (level, message) => page.hear(message)
    onNavigationRequested: request => page.decide(request)
    onNewWindowRequested: request => page.openHere(request.requestedUrl)
    onLoadingChanged: info => page.noteLoad(info)
    onRenderProcessTerminated: page.noteCrash()
    onJavaScriptDialogRequested: request => page.ask(request)
    onFullScreenRequested: request => page.toggleFullScreen(request)

    onFeaturePermissionRequested: (securityOrigin, feature) =>
        page.reach("featurePermissionRequested", [securityOrigin, feature])
    onQuotaRequested: request => page.reach("quotaRequested", request)
    onFileSystemAccessRequested: request => page.reach("fileSystemAccessRequested", request)
    onRegisterProtocolHandlerRequested: request => page.reach("registerProtocolHandlerRequested", request)
    onCertificateError: error => page.reach("certificateError", error)
    onSelectClientCertificate: selection => page.reach("selectClientCertificate", selection)
    onAuthenticationDialogRequested: request => page.reach("authenticationDialogRequested", request)
    onColorDialogRequested: request => page.reach("colorDialogRequested", request)
    onFileDialogRequested: request => page.reach("fileDialogRequested", request)
    onContextMenuRequested: request => page.reach("contextMenuRequested", request)
    onTouchSelectionMenuRequested: request => page.reach("touchSelectionMenuRequested", request)
    onTooltipRequested: request => page.reach("tooltipRequested", request)
    onWindowCloseRequested: page.reach("windowCloseRequested", null)
    onGeometryChangeRequested: page.reach("geometryChangeRequested", null)
    onPrintRequested: page.reach("printRequested", null)
    onLinkHovered: page.reach("linkHovered", null)
    onPdfPrintingFinished: page.reach("pdfPrintingFinished", null)
    onFindTextFinished: page.reach("findTextFinished", null)

    Connections {
        target: view.page

        function onLoadRequested(url) { view.url = url }
        function onScriptRequested(id, script) { view.runJavaScript(script, result => view.page.answer(id, result)) }
    }

    // Shared by every view: each page refuses what it is handed, and tells of its own.
    Connections {
        target: view.profile

        function onDownloadRequested(download) { view.page.reach("profile.downloadRequested", download) }
        function onDownloadFinished(download) { view.page.reach("profile.downloadFinished", download) }
        function onPresentNotification(notification) { view.page.reach("profile.presentNotification", notification) }
    }
}
