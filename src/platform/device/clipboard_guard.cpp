#include <QClipboard>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <algorithm>
#include <deque>
#include <functional>
#include <memory>

#include "platform/async/scope_guard.h"
#include "platform/device/device_state.h"
#include "platform/device/system_services.h"

namespace korvel::platform {
namespace {

// How long a copy of an own document and the engine's write that goes with it wait for each other. Both leave the
// page in the same moment by two ways, and arrive in either order, mostly a few milliseconds apart; the bound is
// far beyond that, so that a machine that is busy for a while loses no copy. A longer wait costs nothing: a copy
// vouches only for its own data.
constexpr int kMatchingMs = 10'000;
// What is kept while waiting, newest first; the oldest goes when there are more.
constexpr size_t kMostWaiting = 8;

std::unique_ptr<QMimeData> Copied(const QMimeData* data) {
  auto copy = std::make_unique<QMimeData>();
  for (const QString& format : data ? data->formats() : QStringList()) copy->setData(format, data->data(format));
  return copy;
}

std::unique_ptr<QMimeData> DataOf(const Clipboard::OwnCopy& copy) {
  auto data = std::make_unique<QMimeData>();
  if (!copy.text.isEmpty()) data->setText(copy.text);
  if (!copy.html.isEmpty()) data->setHtml(copy.html);
  return data;
}

// Whether `write` holds what `copy` wrote and nothing else.
bool IsExactly(const QMimeData* write, const Clipboard::OwnCopy& copy) {
  const std::unique_ptr<QMimeData> data = DataOf(copy);
  const QStringList formats = data->formats();
  const auto holds = [&](const QString& format) { return write->data(format) == data->data(format); };
  return write && write->formats().size() == formats.size() && std::ranges::all_of(formats, holds);
}

// Whether a native field is copying or cutting the text that it has selected: it writes that at once.
std::optional<QString> FieldCopy(const QObject& receiver, const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return std::nullopt;
  const auto& key = static_cast<const QKeyEvent&>(event);
  // A field that hides its text copies nothing.
  const bool isField = (receiver.inherits("QQuickTextInput") && receiver.property("echoMode").toInt() == 0) ||
                       receiver.inherits("QQuickTextEdit");
  if (!isField || !(key.matches(QKeySequence::Copy) || key.matches(QKeySequence::Cut))) return std::nullopt;
  return receiver.property("selectedText").toString();
}

template <typename T>
struct Waiting {
  T value;
  QDeadlineTimer lapses{kMatchingMs};
};

template <typename T>
void Add(std::deque<Waiting<T>>& waiting, T value, const std::function<void(const T&)>& lost = {}) {
  waiting.push_front({std::move(value)});
  if (waiting.size() <= kMostWaiting) return;
  if (lost) lost(waiting.back().value);
  waiting.pop_back();
}

// A write is named by its plain text, or by its markup where it has none.
QString NameOf(const QMimeData& data) { return data.hasText() ? data.text() : data.html(); }

void NoteUncopied(const std::unique_ptr<QMimeData>& write) {
  detail::DeviceState::Current().Note("copy undone " + NameOf(*write));
}

// Keeps on the phone's clipboard only what the app writes, what the user copies from a native field, what another
// program puts there, and what a copy or a cut of a web view's own document writes. Such a copy is told
// (`NoteOwnCopy`) with the data that it has the engine write, and a write of the engine stands only where it is
// exactly that data, told within a while before it. Every other write is undone as it comes, so that no paste finds
// it, and is never put back: where a copy is told after its write, the app writes what the copy told, in place of a
// write that was undone. A copy vouches for one write, and none once the user or the app has written since, and no
// older write comes back over a newer one.
class ClipboardGuard : public QObject {
  using Aside = std::deque<Waiting<std::unique_ptr<QMimeData>>>;

 public:
  static ClipboardGuard& Instance() {
    static auto* guard = new ClipboardGuard(*QGuiApplication::clipboard());
    return *guard;
  }

  void Write(const QString& text) {
    const ScopeGuard writing = RaiseFlag(writing_);
    clipboard_.setText(text);
  }

  // A copy that wrote nothing, cancelled without data or of nothing, vouches for nothing.
  void NoteOwnCopy(Clipboard::OwnCopy copy) {
    Lapse();
    if (copy.text.isEmpty() && copy.html.isEmpty()) return;
    const auto written =
        std::ranges::find_if(aside_, [&](const auto& write) { return IsExactly(write.value.get(), copy); });
    if (written == aside_.end()) return Add(copies_, std::move(copy));
    // The copies told before this one were of the writes before this one's.
    copies_.clear();
    const auto older = aside_.erase(written);
    Put(DataOf(copy));
    StandAsCopied(older);
  }

 private:
  explicit ClipboardGuard(QClipboard& clipboard) : clipboard_(clipboard), held_(Copied(clipboard.mimeData())) {
    connect(&clipboard, &QClipboard::changed, this, &ClipboardGuard::Judge);
    qApp->installEventFilter(this);
  }

  // A field writes while its key is delivered, so its claim lapses once the event loop turns: a copy that wrote
  // nothing (of an empty selection, or a cut of a read-only field) vouches for no later write.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (auto text = FieldCopy(*receiver, *event)) {
      fieldText_ = std::move(text);
      QMetaObject::invokeMethod(this, [this] { fieldText_.reset(); }, Qt::QueuedConnection);
    }
    return false;
  }

  void Judge(QClipboard::Mode mode) {
    if (mode != QClipboard::Clipboard || restoring_) return;
    const QMimeData* data = clipboard_.mimeData();
    if (writing_ || IsAnotherProgram(data) || TakeFieldCopy(data)) {
      copies_.clear();
      return Stand(aside_.begin());
    }
    Lapse();
    const auto copy = std::ranges::find_if(copies_, [&](const auto& told) { return IsExactly(data, told.value); });
    if (copy != copies_.end()) {
      // A copy vouches for one write, and those told before it were of the writes before this one.
      copies_.erase(copy, copies_.end());
      return StandAsCopied(aside_.begin());
    }
    Add(aside_, Copied(data), {NoteUncopied});
    Put(Copied(held_.get()));
  }

  void StandAsCopied(Aside::iterator older) {
    detail::DeviceState::Current().Note("copy kept " + NameOf(*clipboard_.mimeData()));
    Stand(older);
  }

  // What the clipboard holds now is what it rightly holds, and the writes kept aside from `older` on, which came before
  // it, will never stand.
  void Stand(Aside::iterator older) {
    for (auto write = older; write != aside_.end(); ++write) NoteUncopied(write->value);
    aside_.erase(older, aside_.end());
    held_ = Copied(clipboard_.mimeData());
  }

  void Lapse() {
    std::erase_if(copies_, [](const auto& copy) { return copy.lapses.hasExpired(); });
    std::erase_if(aside_, [](const auto& write) {
      if (!write.lapses.hasExpired()) return false;
      NoteUncopied(write.value);
      return true;
    });
  }

  // What this process writes stands as it was given; another program's data is read through a class of its own.
  bool IsAnotherProgram(const QMimeData* data) const {
    return data && !clipboard_.ownsClipboard() && data->metaObject() != &QMimeData::staticMetaObject;
  }

  bool TakeFieldCopy(const QMimeData* data) {
    if (!fieldText_ || !data || data->text() != *fieldText_) return false;
    fieldText_.reset();
    return true;
  }

  void Put(std::unique_ptr<QMimeData> data) {
    const ScopeGuard restoring = RaiseFlag(restoring_);
    clipboard_.setMimeData(data.release());
  }

  QClipboard& clipboard_;
  // What the clipboard rightly holds.
  std::unique_ptr<QMimeData> held_;
  // What copies of own documents told, and the writes of the engine that were undone, while they wait for each other.
  std::deque<Waiting<Clipboard::OwnCopy>> copies_;
  Aside aside_;
  std::optional<QString> fieldText_;
  bool writing_ = false;
  bool restoring_ = false;
};

}  // namespace

void Clipboard::SetText(const QString& text) {
  detail::DeviceState::Current().Note("clipboard " + text);
  if (!detail::DeviceState::Current().options.isolated) ClipboardGuard::Instance().Write(text);
}

void Clipboard::Guard() { ClipboardGuard::Instance(); }

void Clipboard::NoteOwnCopy(const OwnCopy& copy) { ClipboardGuard::Instance().NoteOwnCopy(copy); }

}  // namespace korvel::platform
