#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/device/device_state.h"
#include "platform/device/system_services.h"

namespace korvel::platform {

void Clipboard::SetText(const QString& text) {
  detail::DeviceState::Current().Note("clipboard " + text);
  if (!detail::DeviceState::Current().options.isolated) QGuiApplication::clipboard()->setText(text);
}

// An isolated phone only notes what the app writes; what a web view or a field copies onto the clipboard is noted in
// the same way, by its plain text, or by its markup where it has none.
std::unique_ptr<QObject> detail::WatchClipboard(DeviceState& state) {
  auto watch = std::make_unique<QObject>();
  if (!state.options.isolated || !qGuiApp) return watch;
  QClipboard& clipboard = *QGuiApplication::clipboard();
  QObject::connect(&clipboard, &QClipboard::dataChanged, watch.get(), [&state, &clipboard] {
    const QMimeData* data = clipboard.mimeData();
    if (data) state.Note("clipboard " + (data->hasText() ? data->text() : data->html()));
  });
  return watch;
}

}  // namespace korvel::platform
