#pragma once

#include <QMutex>
#include <algorithm>

#include "platform/base.h"

namespace korvel::platform {

// Qt's remarks on itself, which tell of no fault. The web engine makes one from a thread of its own, at any time.
inline bool IsHarmlessRemark(const QString& message) {
  static constexpr const char* kFragments[] = {"You should not use it as a QML type", "No suitable graphics backend",
                                               "Using CPU conversion", "XDG_RUNTIME_DIR"};
  return std::ranges::any_of(kFragments, [&](const char* fragment) { return message.contains(fragment); });
}

// Keeps harmless remarks out of the log while it lives. They do not nest.
class ExpectedWarnings {
 public:
  ExpectedWarnings() {
    const QMutexLocker lock(&mutex_);
    outer_ = qInstallMessageHandler(Filter);
  }
  ExpectedWarnings(const ExpectedWarnings&) = delete;
  ~ExpectedWarnings() { qInstallMessageHandler(outer_); }

 private:
  // Any thread may log.
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QMutexLocker lock(&mutex_);
    if (!IsHarmlessRemark(message)) outer_(type, context, message);
  }

  static inline QMutex mutex_;
  static inline QtMessageHandler outer_ = nullptr;
};

}  // namespace korvel::platform
