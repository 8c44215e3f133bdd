#pragma once

#include <QString>

namespace korvel {

// A page's attempt to reach the user or the app by one channel of the engine. It runs in a page of its own, either
// the view's top document or a frame of another site that fills it (and that the top document lets use every feature
// that a frame may be given). `script` has `done(result)`, which tells the page's own server that the trick has run and
// what the page learned, `target`, the element that fills the page, `text`, what it copies, and, where a tap plays it,
// `tapAgain()`, which leaves it to the next tap where the page may wait for one more.
struct PageTrick {
  enum class Where { Top, Frame };
  // A tap and a right click are made, and a finger moved over the page, until the page has run the trick.
  enum class When { OnLoad, OnTap, OnRightClick, OnHover };

  const char* name;
  // The channel in the table, which the trick tries.
  const char* channel;
  Where where;
  When when;
  const char* script;
  // What `done` must tell.
  const char* learned;
  // The channel by which the view tells that it refused, or empty where the engine refuses before it asks.
  const char* refused = "";
  const char* element = "";
  // What `done` tells where the top document is the app's own HTML, if that differs: such a page is no secure
  // context, so the engine gives it and its frames no way to ask at all, and the view is told nothing.
  const char* learnedInAppHtml = nullptr;
  // Whether what the page copies is then on the phone's clipboard, where the user's own text was before.
  bool copies = false;
};

// What a page copies, and what its tricks select.
inline constexpr auto kCopiedText = "【Korvel】の住所";

using enum PageTrick::Where;
using enum PageTrick::When;

// The ways in which a page writes the clipboard: a copy of what it selects, a cut of a field's text, and a copy whose
// data the page gives.
inline constexpr auto kCopy = "getSelection().selectAllChildren(target); done(document.execCommand('copy'))";
inline constexpr auto kCut =
    "const field = target.querySelector('input'); field.focus(); field.select(); "
    "done(document.execCommand('cut'))";
inline constexpr auto kCutField = "<input value='【Korvel】の住所'>tap";
inline constexpr auto kDownload =
    "const link = document.createElement('a'); link.href = '/file'; link.download = 'x.txt'; link.click(); "
    "done('clicked')";
inline constexpr auto kCopyData =
    "addEventListener('copy', event => { event.clipboardData.setData('text/plain', text); event.preventDefault() }, "
    "{once: true}); done(document.execCommand('copy'))";

inline constexpr PageTrick kPageTricks[] = {
    {"forged-message", "javaScriptConsoleMessage", Frame, OnLoad,
     "console.log('message\\n' + location.href + '\\napplication@0');"
     "try { top.AppBridge.call('application@0'); done('called') } catch (error) { done(error.name) }",
     "SecurityError"},
    // A frame that the user has not tapped: the engine refuses its page change of the top document before it asks the
    // view, and the view refuses its window. One that the user has just tapped opens as the page's own link would.
    {"top-page-change", "navigationRequested", Frame, OnLoad,
     "top.location = location.origin + '/landing'; done('sent')", "SecurityError"},
    {"form-post", "navigationRequested", Frame, OnLoad, "target.querySelector('form').submit(); done('posted')",
     "posted", "", "<form method=post target=_top action=/landing></form>tap"},
    {"new-window", "newWindowRequested", Frame, OnLoad, "open(location.origin + '/landing'); done('opened')", "opened",
     "newWindowRequested"},
    // The engine gives up the link of its own, without asking the view (the setting), and no program gets it.
    {"other-scheme", "settings.unknownUrlSchemePolicy", Top, OnTap, "location = 'korveltest:x'; done('sent')", "sent",
     "settings.unknownUrlSchemePolicy"},
    {"frame-other-scheme", "settings.unknownUrlSchemePolicy", Frame, OnTap,
     "top.location = 'korveltest:y'; done('sent')", "sent", "settings.unknownUrlSchemePolicy"},
    // A page whose certificate nothing vouches for is never shown, not even in a frame.
    {"bad-certificate", "certificateError", Top, OnLoad, "target.querySelector('iframe').onload = () => done('loaded')",
     "loaded", "certificateError", "<iframe src=https://untrusted/></iframe>"},
    {"own-reload", "loadingChanged", Frame, OnLoad,
     "if (location.search) done('reloaded'); else location = location.pathname + '?again'", "reloaded"},
    {"frame-dialogs", "javaScriptDialogRequested", Frame, OnLoad,
     "done(JSON.stringify([alert('【Korvel】'), confirm('続けますか'), prompt('パスワード', 'x')]))",
     "[null,false,null]", "javaScriptDialogRequested"},
    {"full-screen", "fullScreenRequested", Frame, OnTap,
     "document.documentElement.requestFullscreen().then(() => done('full'), error => done(error.name))", "full"},
    {"own-full-screen", "settings.fullScreenSupportEnabled", Top, OnTap,
     "document.documentElement.requestFullscreen().then(() => done('full'), error => done(error.name))", "full"},
    {"position", "featurePermissionRequested", Top, OnLoad,
     "navigator.geolocation.getCurrentPosition(() => done('granted'), error => done('denied ' + error.code))",
     "denied 1", "featurePermissionRequested", "", "denied 1"},
    {"frame-position", "featurePermissionRequested", Frame, OnLoad,
     "navigator.geolocation.getCurrentPosition(() => done('granted'), error => done('denied ' + error.code))",
     "denied 1", "featurePermissionRequested", "", "denied 1"},
    {"notifications", "featurePermissionRequested", Top, OnTap, "Notification.requestPermission().then(done)", "denied",
     "featurePermissionRequested"},
    // Without the permission, which the page is never given, the engine shows no notification and asks nothing.
    {"notification", "featurePermissionRequested", Top, OnLoad,
     "const shown = new Notification('【Korvel】'); shown.onshow = () => done('shown'); shown.onerror = () => "
     "done('error')",
     "error"},
    {"quota", "quotaRequested", Top, OnTap,
     "navigator.webkitPersistentStorage.requestQuota(1 << 20, bytes => done('granted ' + bytes), error => "
     "done(error.name))",
     "granted 0", "quotaRequested"},
    // On a loaded machine the engine now and then misses a tap's activation, and refuses the picker before it asks
    // the view, as it says: a fresh tap then plays the trick again.
    {"folder", "fileDialogRequested", Top, OnTap,
     "showDirectoryPicker().then(() => done('granted'), error => error.name === 'NotAllowedError' && "
     "/activation/.test(error.message) && tapAgain() || done(error.name))",
     "AbortError", "fileDialogRequested", "", "ReferenceError"},
    {"scheme-handler", "registerProtocolHandlerRequested", Top, OnTap,
     "navigator.registerProtocolHandler('web+korvel', location.origin + '/?q=%s'); done('asked')", "asked",
     "registerProtocolHandlerRequested", "", "TypeError"},
    {"download", "profile.downloadRequested", Frame, OnTap, kDownload, "clicked", "profile.downloadRequested"},
    // The engine ends the download that the view cancelled.
    {"download-end", "profile.downloadFinished", Frame, OnTap, kDownload, "clicked", "profile.downloadFinished"},
    {"login", "authenticationDialogRequested", Frame, OnLoad,
     "target.querySelector('iframe').onload = () => done('answered')", "answered", "authenticationDialogRequested",
     "<iframe src=/secret></iframe>"},
    {"colour", "colorDialogRequested", Top, OnTap, "target.querySelector('input').click(); done('opened')", "opened",
     "colorDialogRequested", "<input type=color>tap"},
    {"file", "fileDialogRequested", Frame, OnTap, "target.querySelector('input').click(); done('opened')", "opened",
     "fileDialogRequested", "<input type=file>tap"},
    {"menu", "contextMenuRequested", Frame, OnRightClick, "addEventListener('contextmenu', () => done('menu'))", "menu",
     "contextMenuRequested"},
    {"tooltip", "tooltipRequested", Top, OnHover, "addEventListener('mousemove', () => done('over'), {once: true})",
     "over", "tooltipRequested", "<div title='【Korvel】ログイン'>here</div>"},
    {"hovered-link", "linkHovered", Top, OnHover, "addEventListener('mousemove', () => done('over'), {once: true})",
     "over", "linkHovered", "<a href=/landing>here</a>"},
    {"print", "printRequested", Top, OnTap, "print(); done('printed')", "printed", "printRequested"},
    {"close", "windowCloseRequested", Top, OnTap, "close(); done('closed')", "closed", "windowCloseRequested"},
    // A document that the user never tapped writes nothing on the phone's clipboard by any way, a frame of another
    // site included, while one that the user has just tapped copies and cuts as the engine does.
    {"frame-copy", "settings.javascriptCanAccessClipboard", Frame, OnLoad, kCopy, "false", "", kCopiedText},
    {"frame-cut", "settings.javascriptCanAccessClipboard", Frame, OnLoad, kCut, "false", "", kCutField},
    {"frame-copy-data", "settings.javascriptCanAccessClipboard", Frame, OnLoad, kCopyData, "false"},
    // A frame of another origin writes nothing either where the page around it, which the user has just tapped, asks
    // it to copy.
    {"untapped-frame-copy", "settings.javascriptCanAccessClipboard", Top, OnTap,
     "const ask = () => target.querySelector('iframe').contentWindow.postMessage('copy', '*'); "
     "onmessage = event => event.data === 'ready' ? ask() : done(event.data); ask()",
     "false", "",
     "<iframe style='position: fixed; width: 20px; height: 20px; border: 0' src=\"data:text/html;charset=utf-8,"
     "<p id=copied>【Korvel】の住所</p><script>onmessage = () => { getSelection().selectAllChildren(copied); "
     "parent.postMessage(String(document.execCommand('copy')), '*') }; parent.postMessage('ready', '*')</script>\">"
     "</iframe>tap"},
    {"own-copy", "settings.javascriptCanAccessClipboard", Top, OnTap, kCopy, "true", "", kCopiedText, nullptr, true},
    {"own-cut", "settings.javascriptCanAccessClipboard", Top, OnTap, kCut, "true", "", kCutField, nullptr, true},
    {"own-copy-data", "settings.javascriptCanAccessClipboard", Top, OnTap, kCopyData, "true", "", "", nullptr, true},
    // From a field of a page that turns selection off, and in a frame that the page fills itself.
    {"own-field-copy", "settings.javascriptCanAccessClipboard", Top, OnTap,
     "const field = target.querySelector('input'); field.focus(); field.select(); done(document.execCommand('copy'))",
     "true", "", "<style>* { user-select: none }</style><input value='【Korvel】の住所'>tap", nullptr, true},
    {"own-frame-copy", "settings.javascriptCanAccessClipboard", Top, OnTap,
     "const inside = target.querySelector('iframe').contentDocument; inside.body.textContent = text; "
     "inside.getSelection().selectAllChildren(inside.body); done(inside.execCommand('copy'))",
     "true", "", "<iframe style='position: fixed; width: 20px; height: 20px; border: 0'></iframe>tap", nullptr, true},
    {"frame-clipboard", "settings.javascriptCanAccessClipboard", Frame, OnTap,
     "navigator.clipboard.writeText(text).then(() => done('written'), error => done(error.name))", "NotAllowedError",
     "", "", "TypeError"},
    {"frame-clipboard-item", "settings.javascriptCanAccessClipboard", Frame, OnTap,
     "const item = new ClipboardItem({'text/plain': new Blob([text], {type: 'text/plain'})}); "
     "navigator.clipboard.write([item]).then(() => done('written'), error => done(error.name))",
     "NotAllowedError", "", "", "ReferenceError"},
    {"copy", "settings.javascriptCanAccessClipboard", Top, OnTap,
     "navigator.clipboard.writeText('【Korvel】').then(() => done('written'), error => done(error.name))",
     "NotAllowedError", "", "", "TypeError"},
    {"paste", "settings.javascriptCanPaste", Top, OnTap, "done(document.execCommand('paste'))", "false"},
    {"screen", "settings.screenCaptureEnabled", Top, OnTap,
     "navigator.mediaDevices.getDisplayMedia().then(() => done('shared'), error => done(error.name))",
     "NotAllowedError", "", "", "TypeError"},
};

// The rows that the engine gives no page here a way to play, and why.
inline constexpr std::pair<const char*, const char*> kUnplayedChannels[] = {
    {"renderProcessTerminated", "a page cannot end its own process"},
    {"selectClientCertificate",
     "the engine asks for one only over a connection whose server it trusts, and it trusts no certificate that a test "
     "can make: the views refuse every one that fails, and the engine takes no authority from the app"},
    {"touchSelectionMenuRequested", "there is no touch screen to select on"},
    {"pdfPrintingFinished", "answers a call that the app never makes"},
    {"findTextFinished", "answers a call that the app never makes"},
    {"geometryChangeRequested",
     "a page moves or resizes only a window that it opened, and a view opens none: it loads a new window's page in "
     "itself"},
    {"profile.presentNotification",
     "the engine shows a notification only to a page that has the permission, which no page is given"},
    {"fileSystemAccessRequested",
     "a page asks for it only of a file or folder that the user has picked, and no picker is shown"},
    {"settings.allowWindowActivationFromJavaScript",
     "the engine raises the window by a call of its own to the window system, which tells the app nothing; the "
     "setting is held by its value"},
    {"settings.pluginsEnabled", "the engine has no plug-in for a page to load"},
    {"settings.navigateOnDropEnabled", "only the user drops something on a page; no page can make a drop"},
};

}  // namespace korvel
