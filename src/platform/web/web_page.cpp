#include "platform/web/web_page.h"

#include <QAbstractItemModel>
#include <QMetaProperty>
#include <QQuickWindow>
#include <QUuid>
#include <algorithm>

#include "platform/device/device_sheet.h"
#include "platform/device/opener.h"
#include "platform/device/system_services.h"
#include "platform/scene/scene.h"
#include "platform/text/format.h"
#include "platform/web/engine_library.h"
#include "platform/web/expected_warnings.h"
#include "platform/web/page_channels.h"
#include "platform/web/page_scripts.h"
#include "platform/web/view_input.h"
#include "platform/web/web_profile.h"

namespace korvel::platform {
namespace {

// A page that takes longer no longer holds a stepped clock still.
constexpr int kPatienceMs = 20'000;
// Input reaches the page on another path than scripts do, so a script cannot tell that it has arrived.
constexpr int kInputDelayMs = 120;
constexpr int kAbortedError = -3;
// The id of a script whose result nobody awaits.
constexpr int kUnansweredScript = -1;
// Page changes that a page announces and then cancels are kept no longer than this many more.
constexpr size_t kMostAnnounced = 16;
// The dialogs of its pages that a view shows in its life, so that no page can keep the user by asking again.
constexpr int kMostDialogs = 3;
// How long the engine lets a document act on the user's tap or key in it.
constexpr double kActivationMs = 5'000;

// Run in the top document that is about to go. Until the next document is there, the engine tells a page change that
// a frame of this one starts from a redirect of the next, so its frames go first.
constexpr auto kLeavingScript =
    "for (const frame of document.querySelectorAll('iframe, frame, object, embed')) "
    "frame.remove()";

std::vector<WebPage*>& Pages() {
  static std::vector<WebPage*> pages;
  return pages;
}

QString RandomName() { return QUuid::createUuid().toString(QUuid::Id128); }

QString Address(const QUrl& url) {
  return url.scheme() == WebProfile::kHtmlScheme ? WebView::kHtmlAddress : url.toString(QUrl::FullyEncoded);
}

// The engine's classes are read through their meta-objects, since the app is not linked against the engine.
QMetaProperty PropertyOf(const QMetaObject* meta, const char* name) {
  const int index = meta ? meta->indexOfProperty(name) : -1;
  return index < 0 ? QMetaProperty() : meta->property(index);
}

// The name of an enumerated property's value, such as "TypedNavigation".
QByteArray KeyOf(const QMetaProperty& property, const QVariant& value) {
  return property.enumerator().valueToKey(value.toInt());
}

// A page change that the engine asks about.
struct Navigation {
  explicit Navigation(const QObject& request)
      : url(request.property("url").toUrl()), isMainFrame(request.property("isMainFrame").toBool()) {
    const QMetaProperty kind = PropertyOf(request.metaObject(), "navigationType");
    type = KeyOf(kind, kind.read(&request));
  }

  QUrl url;
  bool isMainFrame;
  QByteArray type;
};

// How far a load has come.
struct Loading {
  explicit Loading(const QVariant& info) {
    const QMetaObject* meta = info.metaType().metaObject();
    const auto read = [&](const char* name) { return PropertyOf(meta, name).readOnGadget(info.constData()); };
    url = read("url").toUrl();
    status = KeyOf(PropertyOf(meta, "status"), read("status"));
    errorCode = read("errorCode").toInt();
    errorString = read("errorString").toString();
  }

  QUrl url;
  QByteArray status;
  int errorCode = 0;
  QString errorString;
};

// The engine's view. Compiling it brings in the engine's QML types.
QQmlComponent& SurfaceTemplate() {
  static QPointer<QQmlComponent> component;
  if (!component) {
    QQmlEngine& engine = Scene::Instance().Engine();
    component = new QQmlComponent(&engine, QUrl("qrc:/qml/Korvel/Platform/WebSurface.qml"), &engine);
  }
  return *component;
}

// The profile first: the engine knows only the schemes that were registered before it started.
QObject* StartEngineNow() {
  QObject* profile = WebProfile::Get();
  SurfaceTemplate();
  return profile;
}

bool IsBridgeLink(const QUrl& url) {
  return url.scheme().compare(QString(WebView::kMessagePrefix).chopped(1), Qt::CaseInsensitive) == 0;
}

// The part of an address by which a page change is recognised.
QUrl WithoutFragment(const QUrl& url) { return url.adjusted(QUrl::RemoveFragment); }

bool SuitsFrame(const QUrl& url) {
  return IsWebUrl(url.toString()) || QStringList{"about", "blob", "data"}.contains(url.scheme());
}

}  // namespace

WebPage::WebPage(WebView& view, WebView::Options options)
    : Node(&view),
      view_(view),
      options_(std::move(options)),
      hookPattern_(options_.hookPattern),
      secret_(RandomName()),
      dialogsLeft_(kMostDialogs) {
  setTransformOrigin(TopLeft);
  revealed_ = options_.reveal == WebView::Reveal::AtOnce;
  patience_.setSingleShot(true);
  patience_.callOnTimeout([this] { work_.reset(); });
  Fit();
  CreateSurface();
  FrameClock::Instance().OnLateFrame.Subscribe(this, &WebPage::Fit);
  connect(this, &Item::visibleChanged, this, &WebPage::AwaitPaint);
  Pages().push_back(this);
}

WebPage::~WebPage() {
  std::erase(Pages(), this);
  disconnect(this);
  // The surface answers its open scripts as it goes, which must find this page whole.
  delete surface_;
}

void WebPage::StartEngine() {
  const ExpectedWarnings atStart;
  StartEngineNow();
}

void WebPage::CreateSurface() {
  const ExpectedWarnings atStart;
  QObject* profile = StartEngineNow();
  QQmlComponent& component = SurfaceTemplate();
  if (!component.isReady()) throw Error(component.errorString());
  surface_ = qobject_cast<Item*>(component.createWithInitialProperties({
      {"parent", QVariant::fromValue<Item*>(this)},
      {"page", QVariant::fromValue(this)},
      {"profile", QVariant::fromValue(profile)},
      {"pageScript", ScriptOfAPage(secret_, options_.userAgent, WebView::kMessagePrefix)},
      {"zoomFactor", Zoom()},
  }));
  if (!surface_) throw Error(component.errorString());
  FixSettings(*surface_);
  HearInput();
  ConnectChannels(*surface_, [this](const PageChannel& row, const QVariantList& arguments) {
    if (!row.rule) return reach(row.engine, arguments.size() > 1 ? QVariant(arguments) : arguments.value(0));
    Guarded([&] { row.rule(*this, arguments); });
  });
  // The engine tells each change of the top document's entries by resetting its lists.
  const auto* history = EngineProperty("history").value<QObject*>();
  if (auto* entries = history ? history->property("items").value<QAbstractItemModel*>() : nullptr)
    connect(entries, &QAbstractItemModel::modelReset, this, &WebPage::FollowHistory);
}

// What the user does on the engine's view, as the engine's list of entries stands, makes the stops of its history. A
// finger's slop is as many window pixels as the page's pixels are magnified.
void WebPage::HearInput() {
  const auto onPresent = [this](void (PageHistory::*act)()) {
    return [this, act] {
      actedAtMs_ = FrameClock::Instance().NowMs();
      FollowHistory();
      (history_.*act)();
    };
  };
  new ViewInput(*surface_, [] { return kDragSlop * Zoom(); },
                {.pressed = onPresent(&PageHistory::Pressed),
                 .released = [this] { history_.Released(); },
                 .keyed = onPresent(&PageHistory::Keyed)});
}

// Cancels the scene's scale and lies on whole pixels, or the page would be blurred and laid out 750 pixels wide. The
// engine magnifies the page as the scene magnifies the app, so a page is laid out as wide as on the phone and is as
// large beside the app's own controls on any window. A page change may reset the engine's zoom, so it is kept here.
void WebPage::Fit() {
  const qreal scale = Scene::Instance().Scale();
  const Item& frame = *parentItem();
  const QPointF corner = frame.mapToScene({});
  setScale(1 / scale);
  setPosition((corner.toPoint() - corner) / scale);
  setSize((frame.size() * scale).toSize());
  if (surface_ && EngineProperty("zoomFactor").toReal() != Zoom()) surface_->setProperty("zoomFactor", Zoom());
}

qreal WebPage::Zoom() { return qreal(Scene::Instance().Window().width()) / Scene::kPhoneSize.width(); }

std::optional<QByteArray> WebPage::HtmlAt(const QUrl& url) {
  if (url.path() != "/" || url.hasQuery()) return std::nullopt;
  for (const WebPage* page : Pages()) {
    if (const auto html = page->htmlByHost_.find(url.host()); html != page->htmlByHost_.end()) return html->second;
  }
  return std::nullopt;
}

QMap<QString, QString> WebPage::HeadersFor(const QUrl& url, const QUrl& document) {
  const auto found = std::find_if(Pages().rbegin(), Pages().rend(), [&](const WebPage* page) {
    return page->target_.matches(document, QUrl::RemoveFragment | QUrl::StripTrailingSlash);
  });
  if (found == Pages().rend()) return {};
  const WebPage& page = **found;
  QMap<QString, QString> headers;
  if (IsSameOrigin(url.toString(), page.headerOrigin_)) headers = page.options_.headers;
  if (!page.options_.userAgent.isEmpty()) headers.insert("User-Agent", page.options_.userAgent);
  return headers;
}

void WebPage::LoadUrl(const QString& url) {
  const auto parsed = ParseWebUrl(url);
  if (!parsed) return EndLoad(url, "not a web address");
  headerOrigin_ = url;
  home_ = *parsed;
  history_.LoadsPage();
  Load(*parsed);
}

void WebPage::LoadHtml(const QString& html) {
  const QString host = 'h' + RandomName();
  htmlByHost_[host] = html.toUtf8();
  home_ = QUrl(Format("{0}://{1}/", WebProfile::kHtmlScheme, host));
  history_.LoadsPage();
  Load(home_);
}

bool WebPage::Trusts(const QUrl& document) const {
  const bool isHome = document.scheme() == WebProfile::kHtmlScheme
                          ? document.scheme() == home_.scheme() && document.host() == home_.host()
                          : IsSameOrigin(document.toString(), home_.toString());
  if (isHome || !options_.alsoHears) return isHome;
  bool heard = false;
  Guarded([&] { heard = options_.alsoHears(document.toString()); });
  return heard;
}

bool WebPage::TakeAnnounced(const QUrl& url) {
  const auto announced = std::ranges::find(announced_, WithoutFragment(url));
  if (announced == announced_.end()) return false;
  announced_.erase(announced);
  return true;
}

// The engine asks about a foreign frame's change of the top document only once the user has acted in that frame, at
// any time after, so the app holds it to its own input: the act must be fresh. It leads to one page, or a frame that
// the view keeps (one whose page is hooked or refused) could hand the view one address after another on one tap.
bool WebPage::TakeUsersAct(const QUrl& url) {
  const bool isFresh = actedAtMs_ && FrameClock::Instance().NowMs() - *actedAtMs_ <= kActivationMs;
  if (!isFresh || phase_ == Phase::Requested || !IsWebUrl(url.toString())) return false;
  actedAtMs_.reset();
  return true;
}

void WebPage::Load(const QUrl& url) {
  Leave(url);
  target_ = url;
  Enter(Phase::Requested);
  Q_EMIT loadRequested(url);
}

void WebPage::Leave(const QUrl& next) {
  const bool isJump = next.hasFragment() && next.matches(EngineProperty("url").toUrl(), QUrl::RemoveFragment);
  if (hasDocument_ && phase_ != Phase::Requested && !isJump) Q_EMIT scriptRequested(kUnansweredScript, kLeavingScript);
}

void WebPage::Command(const char* method) {
  QMetaObject::invokeMethod(surface_, method);
  Settle();
}

bool WebPage::ReachesStep(int delta) const {
  return delta != 0 && EngineProperty(delta < 0 ? "canGoBack" : "canGoForward").toBool();
}

void WebPage::AskStep(int offset) {
  const PageHistory::List list = EngineHistory();
  const int at = list.present + offset;
  askedStep_ = at >= 0 && at < int(list.urls.size()) ? list.urls[at] : QUrl();
}

// Any page and any of its frames can add entries to the view's history without end, pushed states, "#" jumps and pages
// that it loads, so that each press of back would step one of them; the user's step goes only to where the user acted.
// The engine tells changes of its frames' entries only with the next change of the top document's, so they are taken
// in here too.
void WebPage::FollowHistory() { history_.Follow(EngineHistory()); }

PageHistory::List WebPage::EngineHistory() const {
  const auto* history = EngineProperty("history").value<QObject*>();
  return history ? WebEngineLibrary::Get().entries(history) : PageHistory::List();
}

bool WebPage::CanStep(int direction) {
  FollowHistory();
  return ReachesStep(direction) && history_.StepOffset(direction) != 0;
}

void WebPage::Step(int direction) {
  const int offset = CanStep(direction) ? history_.TakeStep(direction) : 0;
  if (offset == 0) return;
  AskStep(offset);
  // The engine's own step would pass over other entries than these.
  QMetaObject::invokeMethod(surface_, "goBackOrForward", Q_ARG(int, offset));
  Settle();
}

QString WebPage::Url() const { return Address(EngineProperty("url").toUrl()); }

int WebPage::Progress() const {
  if (reportedPhase_ == Phase::Requested) return std::min(EngineProperty("loadProgress").toInt(), 99);
  return reportedPhase_ == Phase::Done ? 100 : 0;
}

void WebPage::decide(QObject* request) {
  const Navigation navigation(*request);
  const QUrl& url = navigation.url;
  const auto answer = [this, request, &url](bool accepts) {
    QMetaObject::invokeMethod(request, accepts ? "accept" : "reject");
    if (!accepts) TellRefused("navigationRequested", Address(url));
  };
  if (!navigation.isMainFrame) return answer(SuitsFrame(url));

  const QByteArray& type = navigation.type;
  const bool isRedirect = type == "RedirectNavigation" && phase_ == Phase::Requested;
  // A frame of any site may step the view's history, so a step is followed only when the app or the top document has
  // asked for one. The app reloads nothing; the top document announces its own reloads. A step to an entry that a page
  // took over while it loaded, the engine names a redirect.
  const bool isStep =
      type == "BackForwardNavigation" || (type == "RedirectNavigation" && !isRedirect && askedStep_ &&
                                          url.matches(*askedStep_, QUrl::RemoveFragment | QUrl::StripTrailingSlash));
  const bool isAskedStep = isStep && std::exchange(askedStep_, std::nullopt);
  const bool isTyped = type == "TypedNavigation";
  const bool startedByApp = isRedirect ? targetIsApps_ : isTyped || isAskedStep;
  // What the top document has not announced, a foreign frame has started: it reaches the view only where the user's
  // tap or key led there, and is then the page's own link. A step that nobody asked for is not taken even where the
  // page has announced its address, or a page could undo the user's back.
  if (!startedByApp && !isRedirect && (isStep || !(TakeAnnounced(url) || TakeUsersAct(url)))) return answer(false);
  if (Admit(url, startedByApp)) {
    answer(true);
    targetIsApps_ = startedByApp;
    // A step makes no entry.
    if (!isStep) history_.Expect(url);
    BeginLoad(url);
  } else {
    answer(false);
    if (phase_ != Phase::Requested || !(isRedirect || startedByApp)) return;
    Enter(Phase::Done);
    Report([this] { reportedPhase_ = Phase::Done; });
  }
}

bool WebPage::Admit(const QUrl& url, bool startedByApp) {
  if (!startedByApp && Hook(url)) return false;
  if (!IsWebUrl(url.toString()) && !HtmlAt(url)) return false;
  bool allowed = !navigationFilter;
  if (const auto filter = navigationFilter) Guarded([&] { allowed = filter(Address(url)); });
  return allowed;
}

// Whether the page change is a bridge link or is hooked, and so is not followed. A bridge link is never heard here: the
// page script has heard it if it was the top document's own.
bool WebPage::Hook(const QUrl& url) {
  if (IsBridgeLink(url)) return true;
  if (options_.hookPattern.isEmpty() || !hookPattern_.match(Address(url)).hasMatch()) return false;
  Report([this, url] { view_.OnHooked.Raise(Address(url)); });
  return true;
}

// A window that the top document has not announced, a foreign frame opens: it is opened here only where the engine
// tells that the user's act led to it, and the app's own input says so too.
void WebPage::openHere(const QUrl& url, bool isUsers) {
  const bool mayOpen = TakeAnnounced(url) || (isUsers && TakeUsersAct(url));
  if (!mayOpen || Hook(url) || !IsWebUrl(url.toString())) return TellRefused("newWindowRequested", Address(url));
  Report([this, url] { Load(url); });
}

void WebPage::BeginLoad(const QUrl& url) {
  Leave(url);
  target_ = url;
  Enter(Phase::Requested);
  Report([this, url] {
    reportedPhase_ = Phase::Requested;
    if (options_.reveal == WebView::Reveal::WhenStarted && !std::exchange(revealed_, true)) view_.setVisible(true);
    view_.OnPageStarted.Raise(Address(url));
  });
}

void WebPage::noteLoad(const QVariant& value) {
  const Loading info(value);
  // A link of a scheme that no web view loads ends here, never handed to a program of the phone.
  const bool isOtherScheme = !SuitsFrame(info.url) && info.url.scheme() != WebProfile::kHtmlScheme;
  if (isOtherScheme && info.status != "LoadStartedStatus")
    TellRefused("settings.unknownUrlSchemePolicy", Address(info.url));
  if (info.status == "LoadStartedStatus" || phase_ == Phase::Blank || phase_ == Phase::Done) return;
  // The engine also reports the end of the load before this one, and of page changes that were refused.
  const bool isTarget = info.url.matches(target_, QUrl::RemoveFragment | QUrl::StripTrailingSlash);
  if (phase_ == Phase::Requested && !isTarget) return;
  const bool failed = info.status == "LoadFailedStatus" && info.errorCode != kAbortedError;
  EndLoad(isTarget ? Address(info.url) : Url(),
          failed && isTarget ? info.errorString + Format(" ({0})", info.errorCode) : QString());
}

void WebPage::noteCrash() {
  scripts_.clear();
  hasDocument_ = false;
  SetFullScreen(false);
  EndLoad(Address(target_), "the page crashed");
}

void WebPage::EndLoad(const QString& address, const QString& error) {
  // Its entry has been made, if it makes one.
  FollowHistory();
  history_.Forget();
  Enter(Phase::Done);
  Report([=, this] {
    reportedPhase_ = Phase::Done;
    if (!std::exchange(revealed_, true)) view_.setVisible(true);
    AwaitPaint();
    if (!error.isEmpty()) view_.OnError.Raise(address, error);
    view_.OnPageLoaded.Raise(address);
  });
}

void WebPage::hear(const QString& line) {
  if (!line.startsWith(secret_)) return;
  const QString kind = line.section('\n', 0, 0).mid(secret_.size());
  if (kind == "committed") {
    announced_.clear();
    askedStep_.reset();
    history_.Committed();
  }
  // A step that the user did not act for is not taken, or a page could step the user back to where the user had just
  // left.
  if (kind == "stepping") {
    FollowHistory();
    if (const int delta = line.section('\n', 2).toInt(); ReachesStep(delta) && history_.TakeAct()) AskStep(delta);
  }
  // A step within the document asks the engine nothing.
  if (kind == "stepped") askedStep_.reset();
  if (kind == "adding" || kind == "replacing") {
    // The entries that frames have added since come before this one.
    FollowHistory();
    history_.Tell(QUrl(line.section('\n', 2)), kind == "adding");
  }
  if (kind == "going") {
    if (announced_.size() == kMostAnnounced) announced_.erase(announced_.begin());
    announced_.push_back(WithoutFragment(QUrl(line.section('\n', 2))));
  }
  if (kind == "committed" && phase_ == Phase::Requested) Enter(Phase::Committed);
  if (kind == "parsed" && phase_ == Phase::Committed) Enter(Phase::Parsed);
  if (kind == "painted" && std::exchange(painting_, false)) Settle();
  const QUrl from(line.section('\n', 1, 1));
  if ((kind != "message" && kind != "link") || !Trusts(from)) return UpdateWork();
  // A link carries its text after the scheme, as the address shows it.
  const QString text = kind == "link" ? QUrl(line.section('\n', 2)).toString().section(':', 1) : line.section('\n', 2);
  Report([this, text, from] { view_.OnMessage.Raise(text, Address(from)); });
}

// A stepped clock waits until the page is on the screen, where a tap finds it and a screenshot shows it.
void WebPage::AwaitPaint() {
  if (!FrameClock::Instance().IsStepped() || !isVisible() || phase_ != Phase::Done || !hasDocument_) return;
  if (!std::exchange(painting_, true)) Evaluate("dispatchEvent(new Event('appbridgepaint'))");
}

void WebPage::Enter(Phase phase) {
  hasDocument_ = hasDocument_ || phase == Phase::Committed;
  painting_ = false;
  phase_ = phase;
  SendScripts();
}

Task<QVariant> WebPage::Evaluate(const QString& script) {
  const auto result = scripts_.emplace(nextScriptId_++, Script{script}).first->second.result.GetTask();
  SendScripts();
  return result;
}

void WebPage::SendScripts() {
  std::vector<std::pair<int, QString>> due;
  for (auto& [id, script] : scripts_) {
    if (phase_ >= Phase::Parsed && !std::exchange(script.sent, true)) due.emplace_back(id, script.source);
  }
  UpdateWork();
  for (const auto& [id, source] : due) Q_EMIT scriptRequested(id, source);
}

void WebPage::answer(int id, const QVariant& result) {
  const auto script = scripts_.extract(id);
  if (!script) return;
  const QVariant value = result.userType() == qMetaTypeId<QJSValue>() ? result.value<QJSValue>().toVariant() : result;
  Report([source = script.mapped().result, value] { source.SetResult(value); });
  UpdateWork();
}

Task<> WebPage::Settle() {
  const TaskSource<Task<QVariant>> roundTrip;
  const auto work = std::make_shared<ScopeGuard>(FrameClock::Instance().BeginWork());
  QTimer::singleShot(kInputDelayMs, this, [this, roundTrip, work] {
    roundTrip.SetResult(Evaluate("0"));
    work->Release();
  });
  co_await co_await roundTrip.GetTask();
}

void WebPage::UpdateWork() {
  // The page stands still while it asks the user, which takes frames.
  const bool busy = !asking_ && phase_ != Phase::Blank && (phase_ != Phase::Done || !scripts_.empty() || painting_);
  if (!busy) return work_.reset();
  if (!work_) work_ = FrameClock::Instance().BeginWork();
  patience_.start(kPatienceMs);
}

void WebPage::toggleFullScreen(const QVariant& request) {
  Call(request, "accept");
  const QMetaObject* meta = request.metaType().metaObject();
  const auto field = [&](const char* name) { return PropertyOf(meta, name).readOnGadget(request.constData()); };
  // The engine names the origin of the document that asked.
  SetFullScreen(field("toggleOn").toBool(), Trusts(field("origin").toUrl()));
}

void WebPage::SetFullScreen(bool on, bool isOwn) {
  Report([this, on, isOwn] {
    if (std::exchange(fullScreen_, on) == on) return;
    fullScreenIsOwn_ = on && isOwn;
    // The view stays its owner. The phone's sheets stay above it.
    setParentItem(on ? &*Scene::Instance().Overlay() : &view_);
    SetSiblingIndex(this, 0);
    fullScreenSpan_.Renew();
    if (on) BackKey::Intercept(fullScreenSpan_, [this] { Command("fullScreenCancelled"); });
    view_.OnFullScreen.Raise(on);
  });
}

void WebPage::reach(const QString& engine, const QVariant& request) {
  Guarded([&] {
    const PageChannel& row = PageChannelOf(engine);
    if (row.decision == Decision::Refused || row.decision == Decision::Dismissed) Refuse(row, request, *surface_);
    // The profile tells every view of a download; it is this one's when it names this view.
    auto* object = request.value<QObject*>();
    const QVariant shownIn = object ? object->property("view") : QVariant();
    if (shownIn.isValid() && shownIn.value<QObject*>() != surface_) return;
    const QVariantList arguments = request.toList();
    TellRefused(engine, arguments.isEmpty() ? QString() : arguments[0].toUrl().toString());
  });
}

void WebPage::TellRefused(const QString& engine, const QString& from) {
  Report([this, engine, from] { view_.OnRefused.Raise(engine, from); });
}

bool WebPage::MayAsk(const QUrl& origin) const {
  const QUrl top = EngineProperty("url").toUrl();
  const bool isTops = origin.scheme() == top.scheme() && origin.host() == top.host() && origin.port(-1) == top.port(-1);
  // A sheet that is up is the user's to answer first, and one of a page over it would seem to be part of it.
  const bool sheetIsUp = std::ranges::any_of(Descendants<DeviceSheet>(Scene::Instance().Overlay()),
                                             [](const Ref<DeviceSheet>& sheet) { return !IsDying(&*sheet); });
  return isTops && !origin.host().isEmpty() && dialogsLeft_ > 0 && !sheetIsUp;
}

// A frame of another site than its top document's asks nothing; the top document's own origin asks a few times, in
// the name of the site that it is unless it is the app's own HTML. The question on leaving a page never keeps the user.
void WebPage::ask(QObject* request) {
  request->setProperty("accepted", true);
  const QByteArray type = KeyOf(PropertyOf(request->metaObject(), "type"), request->property("type"));
  const QUrl origin = request->property("securityOrigin").toUrl();
  if (type == "DialogTypeBeforeUnload") return void(QMetaObject::invokeMethod(request, "dialogAccept"));
  if (!MayAsk(origin)) {
    QMetaObject::invokeMethod(request, "dialogReject");
    return TellRefused("javaScriptDialogRequested", origin.toString());
  }
  --dialogsLeft_;
  // Only the app's own HTML speaks in the app's name; any site, the one that the app loaded by its address included,
  // is named.
  const bool isAppsHtml = EngineProperty("url").toUrl().scheme() == WebProfile::kHtmlScheme;
  const QString title =
      isAppsHtml ? QString() : Format("{0} の内容", ShownAddress(origin.adjusted(QUrl::RemovePath).toString()));
  const QString message = request->property("message").toString();
  // Kept until it is answered, which the engine's scripts would not wait for.
  QQmlEngine::setObjectOwnership(request, QQmlEngine::CppOwnership);
  request->setParent(this);
  asking_ = true;
  UpdateWork();
  Report([=, this, held = QPointer(request)] { Ask(held, title, message, type != "DialogTypeAlert"); });
}

Task<> WebPage::Ask(QPointer<QObject> request, QString title, QString message, bool canRefuse) {
  const QStringList choices = canRefuse ? QStringList{"キャンセル", "OK"} : QStringList{"OK"};
  const auto choice =
      co_await DeviceSheet::Ask({.title = title, .message = message, .choices = choices, .until = Owner(this)});
  // A user who dismisses a page's question wants none of them.
  if (!choice) dialogsLeft_ = 0;
  asking_ = false;
  if (!request) co_return;
  if (choice == choices.size() - 1) {
    QMetaObject::invokeMethod(request, "dialogAccept", Q_ARG(QString, request->property("defaultText").toString()));
  } else {
    QMetaObject::invokeMethod(request, "dialogReject");
  }
  request->deleteLater();
  co_await Settle();
}

void WebPage::Report(std::function<void()> action) {
  FrameClock::Instance().Post([self = Ref(this), action = std::move(action)] {
    if (self && !IsDying(&self->view_)) action();
  });
}

}  // namespace korvel::platform
