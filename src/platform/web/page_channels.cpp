#include "platform/web/page_channels.h"

#include <QMetaMethod>
#include <QMetaProperty>
#include <QString>
#include <algorithm>

#include "platform/base.h"
#include "platform/web/web_page.h"

namespace korvel::platform {
namespace {

using enum Decision;

// The engine's request, the first argument of its signal.
QObject& RequestOf(const QVariantList& arguments) {
  auto* request = arguments.value(0).value<QObject*>();
  if (!request) throw Error("the engine's signal has no request");
  return *request;
}

constexpr PageChannel kChannels[] = {
    // What the app hears. A message or a bridge link is heard only from the view's own top document (the origin that
    // the app loaded, or a site that the view names), never from a frame or a site that the user browsed to.
    {"javaScriptConsoleMessage", "bridge messages and links; every other console line", Ruled, nullptr,
     [](WebPage& page, const QVariantList& arguments) { page.hear(arguments.value(1).toString()); }},
    // A page change of the top document is followed only when the app, the top document itself or a redirect of the
    // app's load asks for it, or as the top document's own link where the user's tap or key in a frame has just led
    // there: the engine asks about a foreign frame's only once the user has acted in it, and the app holds it to the
    // act that it has just delivered, one page for each act, to a web address. Any other of a frame's is refused, and
    // so is any history step that neither the app nor the top document asked for. A frame may load web pages, data and
    // blobs in itself, nothing else. No scheme but the web's and the app's own HTML is loaded. A step to another page
    // that the top document asks for is refused unless the user has acted on the present entry since it came, one step
    // for each act. The user's back and forward go only to the entries where the user tapped or pressed a key, which
    // only the app sees, so that no page can keep the user in its view and each place where the user acted is a stop.
    {"navigationRequested", "page changes of the top document and frames, form posts, history steps, reloads", Ruled,
     nullptr, [](WebPage& page, const QVariantList& arguments) { page.decide(&RequestOf(arguments)); }},
    // A window that the top document opens is loaded in the view, and so is one of a frame where the engine tells that
    // the user's act led to it and the app has just delivered that act, as above; a frame's other windows are not
    // opened at all.
    {"newWindowRequested", "new windows and tabs", Ruled, nullptr,
     [](WebPage& page, const QVariantList& arguments) {
       const QObject& request = RequestOf(arguments);
       page.openHere(request.property("requestedUrl").toUrl(), request.property("userInitiated").toBool());
     }},
    {"loadingChanged", "the ends of the app's own loads", Ruled, nullptr,
     [](WebPage& page, const QVariantList& arguments) { page.noteLoad(arguments.value(0)); }},
    {"renderProcessTerminated", "a crashed page, told as a failed load", Ruled, nullptr,
     [](WebPage& page, const QVariantList&) { page.noteCrash(); }},
    // Only the top document's origin may ask the user anything. A site that the user browsed to says whose page it is;
    // the view asks at most a few times in its life, none once the user has dismissed one or while another sheet is up,
    // and a page that would keep the user when they leave is never asked about. A question goes with its view.
    {"javaScriptDialogRequested", "alert, confirm, prompt and the question on leaving a page", Ruled, nullptr,
     [](WebPage& page, const QVariantList& arguments) { page.ask(&RequestOf(arguments)); }},
    // Any frame may, as an embedded player does. The back key leaves it, unless the view's own top document entered it
    // and the view's owner keeps the key while it lasts (`IsOwnFullScreen`); a frame of another origin never keeps it.
    {"fullScreenRequested", "full screen", Ruled, nullptr,
     [](WebPage& page, const QVariantList& arguments) { page.toggleFullScreen(arguments.value(0)); }},

    // Nothing that a page could gain from the phone or the user: every permission is refused without asking.
    {"featurePermissionRequested", "the position, camera, microphone, the screen and notifications", Refused,
     "grantFeaturePermission"},
    {"quotaRequested", "lasting storage", Refused, "reject"},
    {"fileSystemAccessRequested", "the phone's files and folders", Refused, "reject"},
    {"registerProtocolHandlerRequested", "handling a scheme's links for the phone", Refused, "reject"},
    // A page whose certificate fails is never shown, as if it could not be reached.
    {"certificateError", "pages with a certificate that does not hold", Refused, "rejectCertificate"},
    {"selectClientCertificate", "the phone's own certificates", Refused, "selectNone"},
    {"profile.downloadRequested", "files saved on the phone", Refused, "cancel"},
    {"profile.presentNotification", "the phone's notifications", Refused, "close"},

    // Nothing that the engine would draw over the app.
    {"authenticationDialogRequested", "a login dialog", Dismissed, "dialogReject"},
    {"colorDialogRequested", "a colour dialog", Dismissed, "dialogReject"},
    {"fileDialogRequested", "a file dialog", Dismissed, "dialogReject"},
    {"contextMenuRequested", "a menu on a long press", Dismissed},
    {"touchSelectionMenuRequested", "a menu over selected text", Dismissed},
    {"tooltipRequested", "a tooltip", Dismissed},

    // What the view does of its own: the page cannot close, move, resize or print it, nor show its links anywhere.
    {"windowCloseRequested", "closing the view", Unheard},
    {"geometryChangeRequested", "moving or resizing the window", Unheard},
    {"printRequested", "printing", Unheard},
    {"linkHovered", "the address under the finger", Unheard},
    {"pdfPrintingFinished", "the end of a print to a file, which the app never starts", Unheard},
    {"findTextFinished", "the end of a search, which the app never starts", Unheard},
    {"profile.downloadFinished", "the end of a download, which is cancelled as it begins", Unheard},

    // What no page can ask for. The window is the app's. Every document copies and cuts as the engine does, with its
    // own text, markup and undo, and writes the phone's clipboard by the engine's own rule: by the user's copy or cut,
    // or by a command in the moments after the user's tap or key in that document, in a frame within it or in another
    // document of its origin. One of an origin that the user never tapped or typed in writes nothing, so a frame of
    // another site writes only once the user has just tapped or typed in it or in another frame of that site.
    {"settings.javascriptCanAccessClipboard",
     "reading and writing the clipboard by its interface, and copying or cutting without the user's tap", Fixed,
     "false"},
    {"settings.javascriptCanPaste", "pasting from the clipboard", Fixed, "false"},
    {"settings.allowWindowActivationFromJavaScript", "raising the app's window", Fixed, "false"},
    {"settings.screenCaptureEnabled", "capturing the screen", Fixed, "false"},
    {"settings.pluginsEnabled", "plug-ins", Fixed, "false"},
    // A link of a scheme that no web view loads would otherwise be handed to the desktop's program for it; the engine
    // gives it up without asking, and the view tells that it did.
    {"settings.unknownUrlSchemePolicy", "programs of the phone by a link's scheme", Fixed, "DisallowUnknownUrlSchemes"},
    // Dropping something on a page is the user's, but would replace the page.
    {"settings.navigateOnDropEnabled", "a page change by a drop", Fixed, "false"},
    {"settings.fullScreenSupportEnabled", "full screen, as above", Fixed, "true"},
};

constexpr std::pair<const char*, const char*> kInertSettings[] = {
    {"javascriptCanOpenWindows", "a window is decided where it is asked for, as above"},
    {"localContentCanAccessRemoteUrls", "no view loads local files, and the app's own HTML is no local content"},
    {"localContentCanAccessFileUrls", "no view loads local files, and the app's own HTML is no local content"},
    {"allowGeolocationOnInsecureOrigins", "the position is refused to every origin"},
    {"allowRunningInsecureContent", "what a page loads into itself"},
    {"hyperlinkAuditingEnabled", "what a page tells sites of its own links"},
    {"webRTCPublicInterfacesOnly", "what a page tells sites of the network"},
    {"pdfViewerEnabled", "shows a document in the page; its saving and printing are refused as above"},
    {"playbackRequiresUserGesture", "when a page's media may play"},
    {"errorPageEnabled", "what the view shows of a page that fails, in its own place"},
    {"focusOnNavigationEnabled", "where the keys go within the view"},
    {"linksIncludedInFocusChain", "where the keys go within the view"},
    {"spatialNavigationEnabled", "where the keys go within the view"},
    {"autoLoadImages", "what a page loads"},
    {"autoLoadIconsForPage", "what a page loads"},
    {"touchIconsEnabled", "what a page loads"},
    {"dnsPrefetchEnabled", "what a page loads"},
    {"javascriptEnabled", "what a page runs"},
    {"localStorageEnabled", "what a page keeps of its own"},
    {"defaultTextEncoding", "how a page is read"},
    {"webGLEnabled", "how a page is drawn"},
    {"accelerated2dCanvasEnabled", "how a page is drawn"},
    {"printElementBackgrounds", "how a page would be printed"},
    {"showScrollBars", "how a page is drawn; the view hides them"},
};

// The engine's classes are read through their meta-objects, since the app is not linked against the engine.
QMetaMethod MethodOf(const QMetaObject* meta, const char* name) {
  for (int index = meta ? meta->methodCount() - 1 : -1; index >= 0; --index) {
    if (meta->method(index).name() == name) return meta->method(index);
  }
  return {};
}

// The view answers a permission for an origin and a feature.
void RefuseOnView(const char* method, const QVariantList& arguments, QObject& view) {
  const QMetaMethod answer = MethodOf(view.metaObject(), method);
  if (answer.parameterCount() != 3 || arguments.size() != 2) throw Error(QString("the engine has no ") + method);
  const QUrl origin = arguments[0].toUrl();
  const int feature = arguments[1].toInt();
  const bool granted = false;
  answer.invoke(&view, Q_ARG(QUrl, origin), QGenericArgument(answer.parameterTypeName(1), &feature),
                Q_ARG(bool, granted));
}

}  // namespace

void Call(const QVariant& request, const char* method) {
  if (QObject* object = request.value<QObject*>()) {
    if (!QMetaObject::invokeMethod(object, method)) throw Error(QString("the engine's request has no ") + method);
    return;
  }
  const QMetaMethod answer = MethodOf(request.metaType().metaObject(), method);
  if (!answer.isValid()) throw Error(QString("the engine's request has no ") + method);
  // A request of the engine's value types shares its state among its copies.
  QVariant copy = request;
  answer.invokeOnGadget(copy.data());
}

void Refuse(const PageChannel& row, const QVariant& request, QObject& view) {
  if (request.metaType().id() == QMetaType::QVariantList) return RefuseOnView(row.answer, request.toList(), view);
  // Taken, so that the engine shows nothing of its own.
  QObject* object = request.value<QObject*>();
  if (object && object->metaObject()->indexOfProperty("accepted") >= 0) object->setProperty("accepted", true);
  if (row.answer) Call(request, row.answer);
}

void FixSettings(QObject& view) {
  auto* settings = view.property("settings").value<QObject*>();
  if (!settings) throw Error("the engine's view has no settings");
  const QMetaObject& meta = *settings->metaObject();
  for (const PageChannel& row : kChannels) {
    const QString engine = row.engine;
    if (row.decision != Fixed || !engine.startsWith("settings.")) continue;
    const QString name = engine.section('.', 1);
    const QMetaProperty setting = meta.property(meta.indexOfProperty(name.toUtf8()));
    if (!setting.isValid()) throw Error("the engine has no setting " + name);
    const QVariant value = setting.isEnumType() ? QVariant(setting.enumerator().keyToValue(row.answer))
                                                : QVariant(qstrcmp(row.answer, "true") == 0);
    setting.write(settings, value);
  }
}

namespace {

// Hands a signal's arguments on, as values of their own types.
class Relay : public QObject {
 public:
  Relay(QObject& source, QMetaMethod signal, std::function<void(const QVariantList&)> take, QObject& owner)
      : QObject(&owner), signal_(signal), take_(std::move(take)) {
    for (int index = 0; index < signal.parameterCount(); ++index) {
      if (!signal.parameterMetaType(index).isValid()) throw Error("the engine's signal has an unknown type: " + name());
    }
    if (!QMetaObject::connect(&source, signal.methodIndex(), this, QObject::staticMetaObject.methodCount()))
      throw Error("the engine's signal cannot be heard: " + name());
  }

  int qt_metacall(QMetaObject::Call call, int id, void** arguments) override {
    id = QObject::qt_metacall(call, id, arguments);
    if (id < 0 || call != QMetaObject::InvokeMetaMethod) return id;
    if (id == 0) {
      QVariantList values;
      for (int index = 0; index < signal_.parameterCount(); ++index) {
        values << QVariant(signal_.parameterMetaType(index), arguments[index + 1]);
      }
      take_(values);
    }
    return id - 1;
  }

 private:
  QString name() const { return signal_.name(); }

  const QMetaMethod signal_;
  const std::function<void(const QVariantList&)> take_;
};

}  // namespace

void ConnectChannels(QObject& view, std::function<void(const PageChannel&, const QVariantList&)> take) {
  auto* profile = view.property("profile").value<QObject*>();
  if (!profile) throw Error("the engine's view has no profile");
  for (const PageChannel& row : kChannels) {
    const QString engine = row.engine;
    if (engine.startsWith("settings.")) continue;
    const bool ofProfile = engine.startsWith("profile.");
    QObject& source = ofProfile ? *profile : view;
    const QMetaMethod signal = MethodOf(source.metaObject(), engine.section('.', -1).toUtf8());
    if (signal.methodType() != QMetaMethod::Signal) throw Error("the engine has no signal " + engine);
    new Relay(source, signal, [&row, take](const QVariantList& arguments) { take(row, arguments); }, view);
  }
}

std::span<const PageChannel> PageChannels() { return kChannels; }

std::span<const std::pair<const char*, const char*>> InertSettings() { return kInertSettings; }

const PageChannel& PageChannelOf(QStringView engine) {
  const auto found =
      std::ranges::find_if(kChannels, [&](const PageChannel& row) { return engine == QLatin1StringView(row.engine); });
  if (found == std::end(kChannels)) throw Error("a web page's channel is missing from its table: " + engine.toString());
  return *found;
}

}  // namespace korvel::platform
