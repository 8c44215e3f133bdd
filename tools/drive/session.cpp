/*
 * Keeps the register of step kinds, finds the one that a line of words means, and runs it against
 * the app. Steps objects fill the register, Recognize searches it and checks the number of words,
 * and Session::Run launches the app if need be, runs the step and lets the frames settle. Review
 * follows the launch and the step, passing elapsed time to the server and raising what was logged.
 */
#include "drive/session.h"

#include <QDir>
#include <QGuiApplication>
#include <QQuickWindow>

#include "api/api_request_manager.h"
#include "api/settings_store.h"
#include "drive/sight.h"
#include "platform/async/frame_clock.h"

namespace korvel::drive {
namespace {

// Built on first use, because Steps objects in several files may register before main, in an order
// that the language does not fix between files.
std::vector<StepKind>& Kinds() {
  static std::vector<StepKind> kinds;
  return kinds;
}

}  // namespace

Steps::Steps(std::initializer_list<StepKind> kinds) { Kinds().insert(Kinds().end(), kinds); }

QStringList StepUsages() {
  QStringList usages;
  for (const StepKind& kind : Kinds()) usages << kind.usage;
  // Sorted, since the order of registration depends on which file was initialized first.
  usages.sort();
  return usages;
}

// The kind that is returned is a reference into the register, so it holds only as long as no
// further Steps object adds to that vector.
std::pair<const StepKind&, Words> Recognize(const Words& words) {
  QStringList related;
  for (const StepKind& kind : Kinds()) {
    const QStringList parts = kind.usage.split(' ');
    if (parts.front() != words.Raw(0)) continue;
    related << kind.usage;
    // A second word in lower case belongs to the name. A usage like "press KEY" has a name of one
    // word, and one like "show sample NAME" a name of two.
    const int nameLength = parts.size() > 1 && parts[1].front().isLower() ? 2 : 1;
    if (nameLength == 2 && parts[1] != words.Raw(1)) continue;
    // Counts the words before the first optional one: "press KEY [COUNT]" is cut to "press KEY",
    // so it takes at least 2 words and, by the length of the whole usage, at most 3. With "..."
    // there is no upper limit.
    const auto least = kind.usage.section(" [", 0, 0).remove(" ...").count(' ') + 1;
    const bool tooMany = words.Count() > parts.size() && !kind.usage.contains("...");
    // The first kind whose name fits decides, even when the count is wrong. Two kinds cannot share
    // a name and differ only in their arguments.
    if (words.Count() < least || tooMany) throw BadStep("usage: " + kind.usage);
    return {kind, words.From(nameLength)};
  }
  throw BadStep(related.isEmpty() ? "there is no such step" : "usage: " + related.join(" | "));
}

// The finger steps this session's frames, which the class declares before it, so they exist by the
// time the finger is made.
Session::Session(const ApplicationOptions& options, const StandIn& server, LogWatch& log)
    : server(server), log(log), application_(options), finger([this] { frames.Step(); }) {}

void Session::Run(const Words& words) {
  const bool hurries = words.Raw(0) == "nowait";
  const auto [kind, arguments] = Recognize(words.From(hurries ? 1 : 0));
  // The exchange runs only for kinds that launch, so a preparing step leaves the flag alone. The
  // first launching step reads false and launches; later ones read true and do not.
  const bool launches =
      (kind.manner == StepKind::Looks || kind.manner == StepKind::Acts) && !std::exchange(launched_, true);
  if (launches) {
    application_.Start();
    if (!hurries) frames.Settle();
    // Complaints from the launch itself surface here, before the step gets to run.
    Review();
  }
  kind.run(*this, arguments);
  if (launched_ && !hurries && (kind.manner == StepKind::Acts || kind.manner == StepKind::Stirs)) {
    frames.Settle();
  }
  // Set only after the step has run, so that the step can still ask through IsHurried about the
  // one before it.
  hurried_ = hurries;
  Review();
}

void Session::Review() {
  // The added thousandth lets a time just short of a whole second, such as 2.9999, count as 3 and
  // not as 2.
  const int seconds = static_cast<int>(FrameClock::Instance().NowMs() / 1000 + 0.001);
  if (seconds > secondsToldToServer_) {
    // Sends whole seconds only: at 3.4 seconds, with 1 already told, the server advances by 2, and
    // the remaining 0.4 counts towards a later review.
    server.Control("clock", {{"advance", QString::number(seconds - std::exchange(secondsToldToServer_, seconds))}});
  }
  // The server's problems enter the log before the check below, so they are thrown in this same
  // review.
  for (const QString& problem : server.TakeProblems()) log.Complain(problem);
  if (launched_) log.WatchForSecrets({api::SettingsStore::Guid(), api::ApiRequestManager::Token()});
  log.CheckComplaints();
}

void Session::WaitFor(const std::function<QString()>& problem) {
  QString last;
  const bool cameTrue = frames.Until([&] {
    // A complaint in the log ends the wait at that frame, without using up the patience.
    log.CheckComplaints();
    return (last = problem()).isEmpty();
  });
  if (!cameTrue) throw Error(last);
}

void Session::SaveScreenshot(const QString& given) {
  // A relative path lies where the user runs the driver.
  const QString path = QFileInfo(given).absoluteFilePath();
  LayoutNow(&WholeWindow());
  QDir().mkpath(QFileInfo(path).path());
  // The software renderer leaves seams between the pieces of an upright rounded rectangle, but draws a turned one
  // whole.
  Item& content = *Scene::Instance().Window().contentItem();
  content.setRotation(0.001);
  // Sets the picture upright again even when the saving below throws.
  const ScopeGuard upright([&] { content.setRotation(0); });
  if (!Scene::Instance().Window().grabWindow().save(path, "png")) throw Error("cannot write " + path);
}

// The events are delivered before this returns, so a caller sees their effect at once. Other keys
// than Return and Space carry no text.
void PressKey(int key, Qt::KeyboardModifiers modifiers) {
  // The text that the key types, as a keyboard gives it.
  const QString text = key == Qt::Key_Return ? "\r" : key == Qt::Key_Space ? " " : "";
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers, text);
    QCoreApplication::sendEvent(&Scene::Instance().Window(), &event);
  }
}

// Selects what the field holds, so the committed text replaces it; an empty text deletes the
// selection by Backspace instead. The input method event can carry any characters, which PressKey
// cannot.
void TypeOverFocused(const QString& text) {
  PressKey(Qt::Key_A, Qt::ControlModifier);
  if (text.isEmpty()) return PressKey(Qt::Key_Backspace);
  QInputMethodEvent event;
  event.setCommitString(text);
  QCoreApplication::sendEvent(Scene::Instance().Window().focusObject(), &event);
}

}  // namespace korvel::drive
