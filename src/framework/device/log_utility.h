#pragma once

#include <typeinfo>

#include "framework/base.h"

namespace korvel::framework {

// Diagnostic lines, as "Class.identifier: message": `LogUtility::Print(this, "Load", "started")`. Information is off
// unless QT_LOGGING_RULES holds "korvel.app.info=true". Warnings and errors are always written, and fail a journey.
struct LogUtility {
  // Made from `this`, or from `typeid(Class)` in a static function.
  struct Caller {
    Caller(const std::type_info& type);
    template <class T>
    Caller(const T* /*object*/) : Caller(typeid(T)) {}
    // By the class of `object` itself, which may derive from the one whose code logs.
    static Caller Of(const QObject& object);

    QString name;

   private:
    explicit Caller(QString name) : name(std::move(name)) {}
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
