#include "framework/device/log_utility.h"

#include <QLoggingCategory>

#include "framework/screens/singleton.h"

namespace korvel::framework {
namespace {

Q_LOGGING_CATEGORY(appLog, "korvel.app", QtWarningMsg)

QString Line(LogUtility::Caller caller, const QString& identifier, const QString& message) {
  return TypeName(caller.type).section("::", -1) + '.' + identifier + ": " + message;
}

}  // namespace

void LogUtility::Print(Caller callingClass, const QString& logIdentifier, const QString& message) {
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
