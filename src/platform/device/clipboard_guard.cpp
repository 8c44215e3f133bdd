#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QTimer>
#include <memory>

#include "platform/async/scope_guard.h"
#include "platform/device/device_state.h"
#include "platform/device/system_services.h"

namespace korvel::platform {
namespace {

// How soon after the first of them all the copies of own documents and the writes of the engine that go with them come.
constexpr int kPairingMs = 500;

std::unique_ptr<QMimeData> Copied(const QMimeData* data) {
  auto copy = std::make_unique<QMimeData>();
  for (const QString& format : data ? data->formats() : QStringList()) copy->setData(format, data->data(format));
  return copy;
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

// Keeps on the phone's clipboard only what the app writes, what the user copies from a native field, what another
// program puts there, and what the engine writes for a copy or a cut of a web view's own document. A document's copy
// is heard by one way and the engine's write by another, in either order, and a frame of another origin may write in
// between, so every other write is undone as it comes (no paste finds it) and kept aside: once a short while has
// passed since the first of them, the last write stands if there were as many as the own copies that were heard.
class ClipboardGuard : public QObject {
 public:
  static ClipboardGuard& Instance() {
    static auto* guard = new ClipboardGuard(*QGuiApplication::clipboard());
    return *guard;
  }

  void Write(const QString& text) {
    const ScopeGuard writing = RaiseFlag(writing_);
    clipboard_.setText(text);
  }

  void NoteOwnCopy() {
    Open();
    ++pairing_.copies;
  }

 private:
  // The copies and the writes of a short while.
  struct Pairing {
    int copies = 0;
    int writes = 0;
    // The last write, unless something has been written since that stands.
    std::unique_ptr<QMimeData> written;
  };

  explicit ClipboardGuard(QClipboard& clipboard) : clipboard_(clipboard), held_(Copied(clipboard.mimeData())) {
    connect(&clipboard, &QClipboard::changed, this, &ClipboardGuard::Judge);
    qApp->installEventFilter(this);
    // Real time: it waits for the engine's own messages, which a stepped clock does not hasten.
    pairingEnd_.setSingleShot(true);
    pairingEnd_.callOnTimeout(this, &ClipboardGuard::Decide);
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
      pairing_.written.reset();
      return Keep();
    }
    Open();
    ++pairing_.writes;
    pairing_.written = Copied(data);
    Put(Copied(held_.get()));
  }

  void Open() {
    if (!pairingEnd_.isActive()) pairingEnd_.start(kPairingMs);
  }

  void Decide() {
    Pairing pairing = std::exchange(pairing_, {});
    if (pairing.writes != pairing.copies || !pairing.written) return;
    Put(std::move(pairing.written));
    Keep();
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

  void Keep() { held_ = Copied(clipboard_.mimeData()); }

  void Put(std::unique_ptr<QMimeData> data) {
    const ScopeGuard restoring = RaiseFlag(restoring_);
    clipboard_.setMimeData(data.release());
  }

  QClipboard& clipboard_;
  // What the clipboard rightly holds.
  std::unique_ptr<QMimeData> held_;
  Pairing pairing_;
  QTimer pairingEnd_;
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

void Clipboard::NoteOwnCopy() { ClipboardGuard::Instance().NoteOwnCopy(); }

}  // namespace korvel::platform
