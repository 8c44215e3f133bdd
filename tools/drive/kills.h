#pragma once

#include <QStringList>

namespace korvel::drive {

struct KillFigures {
  int kills = 0;
  // How many different writes the kills left behind: many, unless the kills miss the writing.
  int distinctStates = 0;
  QStringList failures;
};

// Kills a process that writes settings as the app does, `count` times at random moments, and after each reads what it
// left in `folder`: the account and the reminders must be there.
KillFigures RunKills(const QString& folder, int count);

}  // namespace korvel::drive
