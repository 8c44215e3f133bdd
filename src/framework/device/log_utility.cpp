/*
 * Writes the app's diagnostic lines to one Qt logging category, so a single rule filters them all.
 * The Print functions put the caller's class and an identifier before the message, while the Log
 * functions write the message alone.
 */
#include "framework/device/log_utility.h"

#include <QLoggingCategory>

#include "framework/screens/singleton.h"
#include "platform/scene/items.h"

namespace korvel::framework {
namespace {

// The last argument is the lowest level enabled by default, which is why information stays silent
// until a rule turns it on.
Q_LOGGING_CATEGORY(appLog, "korvel.app", QtWarningMsg)

QString Line(const LogUtility::Caller& caller, const QString& identifier, const QString& message) {
  return caller.name + '.' + identifier + ": " + message;
}

}  // namespace

LogUtility::Caller::Caller(const std::type_info& type) : name(TypeName(type)) {}

// The meta-object is looked up at run time, so a derived object logs under its own class name.
LogUtility::Caller LogUtility::Caller::Of(const QObject& object) { return Caller(ClassName(*object.metaObject())); }

void LogUtility::Print(Caller callingClass, const QString& logIdentifier, const QString& message) {
  // Without noquote Qt would put the string in quotes and escape its special characters. The line
  // is not even built while the level is off.
  qCInfo(appLog).noquote() << Line(callingClass, logIdentifier, message);
}

void LogUtility::PrintWarning(Caller callingClass, const QString& logIdentifier, const QString& message) {
  qCWarning(appLog).noquote() << Line(callingClass, logIdentifier, message);
}

void LogUtility::PrintError(Caller callingClass, const QString& logIdentifier, const QString& message) {
  qCCritical(appLog).noquote() << Line(callingClass, logIdentifier, message);
}

void LogUtility::Log(const QString& message) { qCInfo(appLog).noquote() << message; }

void LogUtility::LogWarning(const QString& message) { qCWarning(appLog).noquote() << message; }

void LogUtility::LogError(const QString& message) { qCCritical(appLog).noquote() << message; }

}  // namespace korvel::framework
