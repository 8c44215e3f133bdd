/*
 * Routes the process's Qt messages into one `LogWatch`, which sorts them into complaints, a short
 * tail, a long history and lines still to be searched for secrets. The handler is a plain function
 * without captures, so it finds the object through a global pointer. Messages may come from any
 * thread, hence one mutex guards the lists. Complaints only pile up until a check throws them as
 * `Logged`.
 */
#include "drive/log_watch.h"

#include <QRegularExpression>

#include "platform/web/expected_warnings.h"

namespace korvel::drive {
namespace {

constexpr int kLinesKept = 12;
constexpr int kLinesWatchedAtMost = 5'000;
constexpr int kLinesRecalledAtMost = 50'000;
// Shorter texts, such as a user's id, may well appear by chance.
constexpr int kShortestSecret = 16;

LogWatch* current = nullptr;

// The context may lack a file name, so the message's own start is tried too: "qrc:/ui/Home.qml:12:
// ..." matches.
bool IsFromQml(const QMessageLogContext& context, const QString& message) {
  static const QRegularExpression kQmlPlace(R"(^(qrc|file):\S*\.qml:)");
  return QString(context.file).endsWith(".qml") || kQmlPlace.match(message).hasMatch();
}

}  // namespace

LogWatch::LogWatch(bool verbose, bool tolerant) : verbose_(verbose), tolerant_(tolerant) {
  current = this;
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Printed here because Qt ends the process once the handler returns.
    if (type == QtFatalMsg) fprintf(stderr, "%s\n", qUtf8Printable(message));
    const bool isProblem = type != QtDebugMsg && type != QtInfoMsg && !IsHarmlessRemark(message);
    // In a tolerant watch, a warning from C++ code is no complaint, but the same text from a QML
    // file is.
    const bool isReport = current->tolerant_ && !IsFromQml(context, message) && !message.startsWith("Unhandled error");
    current->Record(message, isProblem && !isReport);
  });
}

LogWatch::~LogWatch() { qInstallMessageHandler(nullptr); }

void LogWatch::Complain(const QString& message) { Record(message, true); }

void LogWatch::Record(const QString& message, bool isComplaint) {
  // Nothing below may log through Qt: the handler would come back here and wait for a mutex that
  // this thread holds.
  const QMutexLocker lock(&mutex_);
  if (verbose_) fprintf(stderr, "  %s\n", qUtf8Printable(message));
  latest_ << message;
  if (latest_.size() > kLinesKept) latest_.removeFirst();
  // Keeps the first lines since the last search, whereas `recalled_` drops its oldest to keep the
  // newest.
  if (unwatched_.size() < kLinesWatchedAtMost) unwatched_ << message;
  if (recalled_.size() == kLinesRecalledAtMost) recalled_.removeFirst();
  recalled_ << message;
  const auto announces = [&](const QString& text) { return message.contains(text); };
  // Any message meets an expectation, even a debug line. `expected_` is not emptied, so an
  // announced text stays allowed.
  unmet_.removeIf(announces);
  if (isComplaint && std::ranges::none_of(expected_, announces)) complaints_ << message;
}

void LogWatch::Expect(const QString& text) {
  const QMutexLocker lock(&mutex_);
  expected_ << text;
  // What the app logged while it was made, before its first step, counts too.
  if (complaints_.removeIf([&](const QString& line) { return line.contains(text); }) == 0) unmet_ << text;
}

void LogWatch::WatchForSecrets(const QStringList& secrets) {
  const QMutexLocker lock(&mutex_);
  for (const QString& secret : secrets) {
    if (secret.size() >= kShortestSecret && !secrets_.contains(secret)) secrets_ << secret;
  }
  for (QString line : std::exchange(unwatched_, {})) {
    bool holds = false;
    // Looked for before the masking below, which removes the evidence; the complaint itself must
    // not show the secret.
    for (const QString& secret : secrets_) holds |= line.contains(secret);
    for (const QString& secret : secrets_) line.replace(secret, "<secret>");
    if (holds) complaints_ << "a credential was logged: " + line;
  }
}

QString LogWatch::Unlogged(const QStringList& texts) {
  const QMutexLocker lock(&mutex_);
  auto line = recalled_.cbegin();
  for (const QString& text : texts) {
    line = std::find_if(line, recalled_.cend(), [&](const QString& logged) { return logged.contains(text); });
    if (line == recalled_.cend()) return text;
    // Moves on so that one line cannot serve two texts. With "a" logged before "b", asking for
    // "b", "a" gives back "a".
    ++line;
  }
  return {};
}

void LogWatch::Forget() {
  const QMutexLocker lock(&mutex_);
  recalled_.clear();
}

void LogWatch::CheckComplaints() {
  const QMutexLocker lock(&mutex_);
  complaints_.removeDuplicates();
  // Emptied as it throws, so that the next check does not report the same complaints again.
  if (!complaints_.isEmpty()) throw Logged("logged: " + std::exchange(complaints_, {}).join("\nlogged: "));
}

void LogWatch::CheckExpectations() {
  const QMutexLocker lock(&mutex_);
  if (!unmet_.isEmpty()) throw Logged("expected, but never logged: " + unmet_.join(", "));
}

QStringList LogWatch::LatestLines() {
  const QMutexLocker lock(&mutex_);
  return latest_;
}

}  // namespace korvel::drive
