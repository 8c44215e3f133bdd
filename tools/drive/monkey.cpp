/*
 * Plays random user input and server faults against the app, then tests whether it comes back to a
 * usable screen. Each move is drawn from a seeded generator and followed by a review of the
 * session, so a failure can name its move. The recovery heals the server, lets time pass and
 * presses back until taps are answered; scripts can also call it as a step of its own.
 */
#include <QRandomGenerator>

#include "api/settings_store.h"
#include "drive/session.h"
#include "drive/sight.h"
#include "platform/device/system_services.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"

namespace korvel::drive {
namespace {

// Longer than a stalled request takes to time out.
constexpr double kCalmDownMs = 70'000;
constexpr int kMostBackPresses = 20;

// Gives those shown items that are a `T` and lie on the screen; a covered one may be among them,
// so callers still ask `TouchPoint`.
template <class T>
std::vector<Ref<T>> OnScreen() {
  std::vector<Ref<T>> found;
  for (const Ref<Item>& item : ShownUnder(WholeWindow())) {
    if (const auto match = item.As<T>(); match && IsOnScreen(*match)) found.push_back(match);
  }
  return found;
}

// Whether a tap could get anywhere: no cover lies over everything, and the gate is open.
bool AnswersTaps() {
  const auto buttons = OnScreen<Button>();
  // Such a button allows taps itself, yet something else holds it back. One is enough to say that
  // the gate is shut.
  const auto isGated = [](const Ref<Button>& button) { return button->interactable && !button->IsInteractable(); };
  const auto answers = [](const Ref<Button>& button) { return button->IsInteractable() && TouchPoint(button); };
  // A screen without buttons does not answer, since `any_of` is false for an empty list.
  return std::ranges::none_of(buttons, isGated) && std::ranges::any_of(buttons, answers);
}

int OpenDialogs() {
  return static_cast<int>(std::ranges::count_if(ShownUnder(WholeWindow()), [](const Ref<Item>& item) {
    // Asks by class name, which also counts classes derived from it.
    return item->inherits("korvel::framework::DialogBaseView");
  }));
}

class Monkey {
 public:
  Monkey(Session& session, quint32 seed) : session_(session), random_(seed) {}

  void Move() {
    static constexpr std::pair<int, void (Monkey::*)()> kMovesByPercent[] = {
        {52, &Monkey::TapButton},  {8, &Monkey::TapAnywhere}, {18, &Monkey::Drag},    {9, &Monkey::Back},
        {5, &Monkey::BreakServer}, {4, &Monkey::Type},        {2, &Monkey::Minimise}, {2, &Monkey::Wait}};
    // The shares add up to 100, so each roll from 0 to 99 finds a move; a changed share needs
    // another to make up for it. A roll of 70 goes to 18, then 10, then -8, which picks `Drag`.
    int roll = random_.bounded(100);
    for (const auto& [percent, move] : kMovesByPercent) {
      if ((roll -= percent) >= 0) continue;
      (this->*move)();
      break;
    }
    // Impatience finds the faults.
    session_.frames.Settle(Any({0, 50, 400, 400, 1500}));
  }

 private:
  // Each entry is equally likely, so repeating one gives it weight: 400 comes up twice in {0, 50,
  // 400, 400, 1500}, thus two times in five. The list must not be empty.
  template <class T>
  T Any(std::initializer_list<T> choices) {
    return choices.begin()[random_.bounded(static_cast<int>(choices.size()))];
  }

  QPointF AnyPoint() {
    const QSizeF size = Scene::Instance().Root()->size();
    return QPointF{random_.bounded(size.width()), random_.bounded(size.height())};
  }

  // Taps the first item, in random order, that has a point to touch, and passes over the others.
  // False means that nothing was tapped.
  template <class T>
  bool TapAny() {
    auto items = OnScreen<T>();
    std::shuffle(items.begin(), items.end(), random_);
    for (const Ref<T>& item : items) {
      if (const auto point = TouchPoint(item)) return session_.finger.Tap(*point), true;
    }
    return false;
  }

  void TapButton() { TapAny<Button>(); }
  void TapAnywhere() { session_.finger.Tap(AnyPoint()); }
  void Back() { PressKey(Qt::Key_Escape); }
  void Wait() { session_.frames.Advance(Any({1'000, 5'000, 65'000})); }

  void Drag() {
    const QPointF from = AnyPoint();
    // From -1000 to 799, so drags lean towards negative distances, up or to the left; half of them
    // are purely vertical.
    const double length = random_.bounded(1800) - 1000;
    const QPointF distance = Any({QPointF(0, length), QPointF(0, length), QPointF(length, 0), QPointF(length, length)});
    Any({true, false}) ? session_.finger.Fling(from, distance) : session_.finger.Drag(from, distance, 150);
  }

  void BreakServer() {
    const char* how =
        Any({"drop", "stall", "delay:1500", "garbage", "empty", "http:404", "error:999", "error:101", "refuse:100"});
    session_.server.Control("fail", {{"path", Any({"/api*", "/api*", "/api*", "*"})}, {"how", how}});
  }

  void Type() {
    // The tap gives the field its focus, which the typing below relies on.
    if (!TapAny<InputField>()) return;
    // The type is spelled out because the list mixes literals with a `QString`.
    TypeOverFocused(Any<QString>({"", "コルヴェル", "<b>{0}</b>&\"", "😀", "-1", QString(300, u'あ')}));
  }

  void Minimise() {
    AppLife::Pause();
    session_.frames.Settle(200);
    AppLife::Resume();
  }

  Session& session_;
  QRandomGenerator random_;
};

// Whatever the faults did, once the server is sound again and time has passed, closing dialogs and going back lead
// to a screen that answers taps: the one beneath the dialogs, or a dialog that the back key does not close (it may
// ask first). With "account", the account must still be stored.
void Recover(Session& session, const Words& words) {
  if (words.Count() > 0 && words.Raw(0) != "account") throw BadStep("usage: recover [account]");
  // Healed before the time passes, so that what the app tries again meanwhile meets a sound
  // server.
  session.server.Control("heal");
  session.frames.Advance(kCalmDownMs);
  // Starting from the largest number, the first look can end the loop only if no dialog is open.
  // Two dialogs, then one, then still one ends it at the third look, since the last press closed
  // nothing.
  for (int press = 0, dialogsBefore = std::numeric_limits<int>::max();; ++press) {
    const bool answers = session.frames.Until(AnswersTaps);
    const int dialogs = OpenDialogs();
    if (answers && (dialogs == 0 || dialogs >= dialogsBefore)) break;
    // Reached after 20 presses and one more look at the screen.
    if (press == kMostBackPresses) {
      throw Error(answers ? "the back key does not close the dialogs" : "the app no longer answers taps");
    }
    dialogsBefore = dialogs;
    PressKey(Qt::Key_Escape);
    session.frames.Settle();
  }
  if (words.Count() > 0 && !api::SettingsStore::HasAccountData()) throw Error("the stored account is lost");
}

void RunMonkey(Session& session, const Words& words) {
  // The faults dealt below make the app log warnings of its own. Tolerance is not taken back
  // afterwards.
  session.log.Tolerate();
  // Brings any number into the range of a `quint32`: -5 seeds with 5, and 2,000,000,007 with 7.
  Monkey monkey(session, static_cast<quint32>(std::abs(std::fmod(words.Number(0), 1e9))));
  for (int move = 1; move <= words.Number(1); ++move) {
    // `Logged` is an `Error`, so it is caught first and thrown again as `Logged`; otherwise
    // callers could not tell a complaint from a failed step.
    try {
      monkey.Move();
      session.Review();
    } catch (const Logged& complaint) {
      throw Logged(QString("at move %1: ").arg(move) + complaint.what());
    } catch (const Error& error) {
      throw Error(QString("at move %1: ").arg(move) + error.what());
    }
  }
  Recover(session, Words(""));
}

const Steps kSteps{{"monkey SEED STEPS", StepKind::Acts, RunMonkey}, {"recover [account]", StepKind::Acts, Recover}};

}  // namespace
}  // namespace korvel::drive
