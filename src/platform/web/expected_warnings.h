#pragma once

#include <QMutex>
#include <QStringList>
#include <algorithm>

#include "platform/base.h"

namespace korvel::platform {

// While it lives, messages that contain one of `fragments` are dropped: Qt's remarks on itself, which tell of no fault.
// They do not nest.
class ExpectedWarnings {
 public:
  explicit ExpectedWarnings(QStringList fragments) {
    const QMutexLocker lock(&mutex_);
    fragments_ = std::move(fragments);
    outer_ = qInstallMessageHandler(Filter);
  }
  ExpectedWarnings(const ExpectedWarnings&) = delete;
  ~ExpectedWarnings() { qInstallMessageHandler(outer_); }

 private:
  // Any thread may log.
  static void Filter(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const QMutexLocker lock(&mutex_);
    if (std::ranges::none_of(fragments_, [&](const QString& fragment) { return message.contains(fragment); })) {
      outer_(type, context, message);
    }
  }

  static inline QMutex mutex_;
  static inline QStringList fragments_;
  static inline QtMessageHandler outer_ = nullptr;
};

}  // namespace korvel::platform
