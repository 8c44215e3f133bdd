/*
 * Measures whether stored settings survive a `SIGKILL` in the midst of writing. The parent stores
 * a known account and two reminders; then each round forks a writer, waits for its word that it
 * has begun, kills it after a random pause and inspects the same file. Parent and writer take
 * turns with the folder lock: the parent gives it up before each fork, while the killed writer
 * leaves it to be taken over.
 */
#include "drive/kills.h"

#include <QDir>
#include <QRandomGenerator>
#include <csignal>
#include <thread>

#include "api/settings_store.h"
#include "contracts/notices.h"
#include "drive/harness/child_process.h"
#include "platform/device/folder_lock.h"

namespace korvel::drive {
namespace {

using api::SettingsStore;

constexpr auto kGuid = "7d3c2a9e-0f41-4b8e-9c55-1e2f3a4b5c6d";
// Large enough that a kill often lands within a write, like a stored location list.
constexpr int kBulkLength = 50'000;
// Exclusive: the pause is 0 to 49,999 microseconds.
constexpr int kLongestWaitUs = 50'000;

// As the reminders are kept.
struct StoredReminders {
  std::optional<notices::Schedules> list;
  JSON_FIELDS(StoredReminders, list)
};

QString Reminders(int count) {
  notices::Schedules schedules;
  for (int id = 1; id <= count; ++id) {
    schedules.push_back(std::make_shared<notices::ScheduleData>(
        notices::ScheduleData{.scheduleId = id, .message = "上映会", .reminderDate = "2031-05-01T10:00:00+09:00"}));
  }
  return ToJsonText(StoredReminders{schedules});
}

// Writes settings as the app does, without end, until it is killed. The writer killed before it left its lock behind.
int WriteForever(const QString& path, const Channel& parent) {
  const FolderLock lock(QFileInfo(path).path());
  SettingsStore::Open(path);
  // Sent only once the lock is held and the store is open, so that the pause before the kill is
  // spent on writes.
  parent.Send("writing");
  for (int round = 0;; ++round) {
    // Rounds alternate between 2 and 3 reminders, the only counts that `Damage` accepts.
    SettingsStore::SetScheduleReminder(Reminders(2 + round % 2));
    // The round number makes each write of one writer distinct, which `RunKills` uses to count
    // states.
    SettingsStore::SetHomeArticleSearchHistory(QString("検索 %1").arg(round));
    SettingsStore::SetNextDayPopups(QString(R"({"ids":[%1]})").arg(round));
  }
}

// What a kill may leave: the file before or after a write, whole, and a lock that the next process takes over.
QString Damage(const QString& path) {
  // Optional, so that the lock can be taken inside the `try` and still be held for the checks
  // after it.
  std::optional<FolderLock> lock;
  try {
    lock.emplace(QFileInfo(path).path());
  } catch (const Error& error) {
    return QString("the lock was not taken over: ") + error.what();
  }
  SettingsStore::Open(path);
  if (SettingsStore::Found() != SettingsStore::Trouble::None) return "the settings were found damaged";
  if (SettingsStore::Guid() != kGuid) return "the account is lost";
  const auto reminders = FromJsonText<StoredReminders>(SettingsStore::ScheduleReminders());
  // Text that does not parse, or that has no list, counts as 0 reminders and is thus reported.
  const size_t count = reminders && reminders->list ? reminders->list->size() : 0;
  if (count != 2 && count != 3) return QString("%1 reminders are left").arg(count);
  if (QFileInfo(path).dir().entryList({"*.damaged*"}, QDir::Files).size() > 0) return "the file was damaged";
  return {};
}

}  // namespace

KillFigures RunKills(const QString& folder, int count) {
  const QString path = folder + "/settings.json";
  {
    // The inner block releases this lock before the first writer needs it.
    const FolderLock lock(folder);
    SettingsStore::Open(path);
    SettingsStore::SetAccount(kGuid);
    SettingsStore::SetScheduleReminder(Reminders(2));
    SettingsStore::SetTitleImageIgnoreData(QString(kBulkLength, u'x'));
  }

  KillFigures figures;
  QSet<QString> histories;
  for (int kill = 1; kill <= count; ++kill) {
    auto [ours, theirs] = Channel::Pair();
    ChildProcess writer([&, &theirs = theirs] {
      ours.Close();
      return WriteForever(path, theirs);
    });
    // With the parent's copy closed, a writer that dies early ends the wait below instead of
    // leaving it hanging.
    theirs.Close();
    if (!ours.Receive()) throw Error("the writer did not start");
    std::this_thread::sleep_for(std::chrono::microseconds(QRandomGenerator::global()->bounded(kLongestWaitUs)));
    // 128 + 9 = 137 stands for death by `SIGKILL`; any other status means that the writer stopped
    // before the kill.
    if (const int status = writer.Kill(); status != 128 + SIGKILL) {
      throw Error(QString("the writer ended by itself, with status %1").arg(status));
    }
    ++figures.kills;
    if (const QString damage = Damage(path); !damage.isEmpty()) {
      figures.failures << QString("kill %1: %2").arg(kill).arg(damage);
    }
    // Comes after `Damage`, which has reopened the store on what the writer left. Kills that leave
    // "検索 4", "検索 9" and "検索 4" make two distinct states.
    histories.insert(SettingsStore::GetHomeArticleSearchHistory());
  }
  figures.distinctStates = static_cast<int>(histories.size());
  return figures;
}

}  // namespace korvel::drive
