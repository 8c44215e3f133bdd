#pragma once

#include <typeinfo>

#include "framework/base.h"

namespace korvel::framework {

// Diagnostic lines, as "Class.identifier: message": `LogUtility::Print(this, "Load", "started")`. Information is off
// unless QT_LOGGING_RULES holds "korvel.app.info=true". Warnings and errors are always written, and fail a journey.
struct LogUtility {
  // Made from `this`, or from `typeid(Class)` in a static function.
  struct Caller {
    Caller(const std::type_info& type) : type(type) {}
    template <class T>
    Caller(const T* /*object*/) : type(typeid(T)) {}

    const std::type_info& type;
  };

  static void Print(Caller callingClass, const QString& logIdentifier, const QString& message);
  static void PrintWarning(Caller callingClass, const QString& logIdentifier, const QString& message);
  static void PrintError(Caller callingClass, const QString& logIdentifier, const QString& message);
  // Without a prefix.
  static void Log(const QString& message);
  static void LogWarning(const QString& message);
  static void LogError(const QString& message);
};

struct CustomLogUtility {
  struct LogText {
    QtMsgType type = QtInfoMsg;
    QString text;
    QString trace;
  };
};

}  // namespace korvel::framework
