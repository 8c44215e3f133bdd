#include <QDeadlineTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>

#include "drive/session.h"
#include "drive/target.h"
#include "platform/ui/pointer.h"
#include "platform/web/web_view.h"

// Steps inside the top web view.
namespace korvel::drive {
namespace {

// A page's own scripts run in real time.
constexpr int kPagePatienceMs = 8'000;
constexpr int kPageGlanceMs = 25;
// How long a tap is given to reach a frame before the frame is tapped again.
constexpr int kPressGlanceMs = 400;

// The channels by which the web views that a step has found have refused their pages, oldest first, until a step
// takes them.
QStringList& Refusals() {
  static QStringList refusals;
  return refusals;
}

// Hears what `view` refuses from now on, unless it is heard already.
void HearRefusals(const Ref<WebView>& view) {
  static std::vector<QPointer<WebView>> heard;
  std::erase(heard, nullptr);
  if (std::ranges::find(heard, QPointer<WebView>(&*view)) != heard.end()) return;
  heard.emplace_back(&*view);
  view->OnRefused.Subscribe(view, [](const QString& channel, const QString&) { Refusals() << channel; });
}

Ref<WebView> TopPage(Session& session) {
  const Target target("WebView");
  session.WaitFor([&] { return target.FindOnScreen().empty() ? "no web view is shown" : ""; });
  const Ref<WebView> view = target.FindOnScreen().back().As<WebView>();
  HearRefusals(view);
  return view;
}

// Runs `body` with `found`: the rendered elements that match the selector and show the text.
QVariant Query(Session& session, const QString& selector, const QString& text, const QString& body) {
  const QString script = R"(((selector, text) => {
    const found = [...document.querySelectorAll(selector)].filter(element =>
        element.getClientRects().length && getComputedStyle(element).visibility == 'visible' &&
        (element.innerText || element.value || '').includes(text));
    )" + body + "})(..." +
                         QJsonDocument(QJsonArray{selector, text}).toJson(QJsonDocument::Compact) + ')';
  return session.frames.Await(TopPage(session)->Evaluate(script));
}

void WaitForPage(Session& session, const std::function<QString()>& problem) {
  const QDeadlineTimer deadline(kPagePatienceMs);
  for (QString last; !(last = problem()).isEmpty(); session.frames.Idle(kPageGlanceMs)) {
    if (deadline.hasExpired()) throw Error(last);
  }
}

void WaitForPresence(Session& session, const Words& words, bool wanted) {
  WaitForPage(session, [&]() -> QString {
    const QVariant present = Query(session, words.Text(0), words.Rest(1), "return found.length > 0");
    if (present.isValid() && present.toBool() == wanted) return {};
    const QString shown =
        Query(session, words.Text(0), "", "return found.map(e => e.innerText).join(' | ')").toString();
    if (!present.isValid()) return "the page cannot look for " + words.Raw(0);
    return shown.isEmpty() && wanted ? "the page does not show it"
                                     : "the page shows \"" + shown.simplified().left(400) + '"';
  });
}

// Where the element lies in the window, in layout units, once it can be reached. The page lays itself out again some
// time after its view changes size, as when full screen turns the window; a point found before that would be tapped in
// the wrong place.
QPointF ElementPoint(Session& session, const QString& selector, const QString& text) {
  static const QString kLocate = R"(
    if (Math.abs(innerWidth - %1) > 1 || Math.abs(innerHeight - %2) > 1) return 'it is being laid out again';
    const element = found[0];
    if (!element) return 'the page does not show it';
    const middle = () => { const box = element.getClientRects()[0]; return [box.x + box.width / 2, box.y + box.height / 2]; };
    const isHit = () => element.contains(document.elementFromPoint(...middle()));
    if (isHit() && middle()[1] > innerHeight * 0.15 && middle()[1] < innerHeight * 0.85) return middle();
    const before = middle()[1];
    element.scrollIntoView({block: 'center', inline: 'center', behavior: 'instant'});
    if (Math.abs(middle()[1] - before) > 1) return 'it keeps moving';
    return isHit() ? middle() : 'it is covered in the page';)";
  QPointF point;
  WaitForPage(session, [&]() -> QString {
    const QSizeF size = TopPage(session)->PageSize();
    const QVariant answer = Query(session, selector, text, kLocate.arg(size.width()).arg(size.height()));
    const QVariantList middle = answer.typeId() == QMetaType::QString ? QVariantList() : answer.toList();
    if (middle.size() != 2) {
      session.frames.Settle();
      return answer.isValid() ? answer.toString() : "the page cannot look for " + selector;
    }
    const Ref<WebView> page = TopPage(session);
    if (page->PageSize() != size) return "it is being laid out again";
    point = page->PageToWindow({middle[0].toDouble(), middle[1].toDouble()}) / Scene::Instance().Scale();
    const Ref<Item> hit = Pointer::HitTest(point);
    return Pointer::Reaches(page, point) || (page->IsFullScreen() && hit) ? "" : "the web view is covered there";
  });
  return point;
}

void TapElement(Session& session, const QString& selector, const QString& text) {
  session.finger.Tap(ElementPoint(session, selector, text));
}

// The page may be gone by then, since what was tapped can close it.
void LetPageReact(Session& session, const Ref<WebView>& page) {
  if (!page) return;
  const Task<> settled = page->Settle();
  session.frames.Until([&] { return settled.Done(); });
}

void Tap(Session& session, const Words& words) {
  const Ref<WebView> page = TopPage(session);
  TapElement(session, words.Text(0), words.Rest(1));
  LetPageReact(session, page);
}

// A finger held on the element, or dragged from it by a distance in layout units.
void Hold(Session& session, const Words& words) {
  const Ref<WebView> page = TopPage(session);
  session.finger.Hold(ElementPoint(session, words.Text(0), ""), words.Number(1));
  LetPageReact(session, page);
}

void Drag(Session& session, const Words& words) {
  const Ref<WebView> page = TopPage(session);
  session.finger.Drag(ElementPoint(session, words.Text(0), ""), {words.Number(1), words.Number(2)});
  LetPageReact(session, page);
}

void Type(Session& session, const Words& words) {
  const Ref<WebView> page = TopPage(session);
  TapElement(session, words.Text(0), "");
  LetPageReact(session, page);
  TypeOverFocused(words.Rest(1));
  LetPageReact(session, page);
}

// A frame takes a tap only once the engine has drawn it, and before that the tap reaches the page around it; so it is
// tapped until the page shows that it was reached.
void Press(Session& session, const Words& words) {
  const Ref<WebView> page = TopPage(session);
  const QDeadlineTimer deadline(kPagePatienceMs);
  const auto reached = [&] { return Query(session, words.Text(1), "", "return found.length > 0").toBool(); };
  while (!reached()) {
    if (deadline.hasExpired()) throw Error("the page does not show " + words.Raw(1));
    TapElement(session, words.Text(0), "");
    LetPageReact(session, page);
    for (const QDeadlineTimer glance(kPressGlanceMs); !glance.hasExpired() && !reached();)
      session.frames.Idle(kPageGlanceMs);
  }
}

// Waits until a web view has refused a page by the channel, as the table of channels names it, and takes that.
void Refused(Session& session, const Words& words) {
  TopPage(session);
  WaitForPage(session, [&]() -> QString {
    if (Refusals().removeOne(words.Text(0))) return {};
    return Refusals().isEmpty() ? "no web view has refused anything" : "the web views refused " + Refusals().join(", ");
  });
}

void Run(Session& session, const Words& words) {
  const Ref<WebView> page = TopPage(session);
  const QVariant value = session.frames.Await(page->Evaluate(words.Rest(0)));
  if (!value.toString().isEmpty()) puts(qUtf8Printable(value.toString()));
  LetPageReact(session, page);
}

const Steps kSteps{
    {"page tap CSS [TEXT ...]", StepKind::Acts, Tap},
    {"page type CSS TEXT ...", StepKind::Acts, Type},
    {"page hold CSS MS", StepKind::Acts, Hold},
    {"page drag CSS DX DY", StepKind::Acts, Drag},
    {"page run SCRIPT ...", StepKind::Acts, Run},
    {"page press CSS UNTIL", StepKind::Acts, Press},
    {"page refused CHANNEL", StepKind::Looks, Refused},
    {"page see CSS [TEXT ...]", StepKind::Looks,
     [](Session& session, const Words& words) { WaitForPresence(session, words, true); }},
    {"page gone CSS [TEXT ...]", StepKind::Looks,
     [](Session& session, const Words& words) { WaitForPresence(session, words, false); }},
};

}  // namespace
}  // namespace korvel::drive
